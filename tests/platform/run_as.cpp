/*
 * Runs test work as another user in a forked child. Become sets the supplementary groups, then the
 * group, then the user, because after setuid the process could no longer change its groups. RunAs
 * waits for the child and turns its exit into a bool. RunWithoutRoot forks only when the process
 * is root.
 */
#include "run_as.h"

#include <cerrno>
#include <cstdio>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorble::test {

bool Become(const User& user)
{
    return ::setgroups(user.groups.size(), user.groups.data()) == 0 && ::setgid(user.gid) == 0 &&
           ::setuid(user.uid) == 0;
}

bool RunAs(const User& user, const std::function<bool()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::alarm(10);
        if (!Become(user)) {
            std::fprintf(stderr, "cannot run as user %u\n", static_cast<unsigned>(user.uid));
            ::_exit(2);
        }
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    // waitpid is retried when a signal interrupts it. Any other failure counts as the work
    // failing.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    // Exit code 2 (could not become the user), 1 (work returned false) and a kill by the alarm all
    // give false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RunWithoutRoot(const User& standIn, const std::function<bool()>& work)
{
    return ::geteuid() == 0 ? RunAs(standIn, work) : work();
}

} // namespace quorble::test
