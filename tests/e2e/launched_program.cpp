/*
 * Starts a program in a forked child and follows it from the parent. The child sets up its folder,
 * environment and standard error, then execs. The parent reaps the child by pid to learn when and
 * how it ended, and kills it if it is still running.
 */
#include "launched_program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace quorble::xdrive {

LaunchedProgram::LaunchedProgram(const std::filesystem::path& program, const std::filesystem::path& workDir,
                                 const std::map<std::string, std::string>& environment,
                                 const std::filesystem::path& errorFile, const std::function<bool()>& inChild)
{
    // Copied before fork so that argv can point into a writable buffer in the child.
    std::string path = program.string();
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + program.string());
    if (pid_ == 0) {
        // Goes down with whoever started it, so that a test killed for
        // taking too long leaves no program behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Each failure in the child exits with its own code (126, 125 or 127), which waitForExit
        // hands back.
        if (chdir(workDir.c_str()) != 0)
            _exit(126);
        for (const auto& [name, value] : environment)
            value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
        if (!errorFile.empty()) {
            // O_CLOEXEC closes this descriptor at exec, while the dup2 copy on standard error
            // stays open.
            const int fd = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || dup2(fd, STDERR_FILENO) < 0)
                _exit(126);
        }
        if (inChild && !inChild())
            _exit(125);
        char* argv[] = {path.data(), nullptr};
        execv(argv[0], argv);
        _exit(127);
    }
}

LaunchedProgram::~LaunchedProgram() { kill(); }

bool LaunchedProgram::reap(int options)
{
    // Cached because a child can be reaped only once; later calls keep returning true.
    if (ended_)
        return true;
    if (waitpid(pid_, &status_, options) == pid_)
        ended_ = true;
    return ended_;
}

bool LaunchedProgram::hasEnded() { return reap(WNOHANG); }

std::optional<int> LaunchedProgram::waitForExit(Milliseconds timeout)
{
    if (!WaitUntil([this] { return hasEnded(); }, timeout, Milliseconds(5)))
        return std::nullopt;
    if (!WIFEXITED(status_))
        return std::nullopt;
    return WEXITSTATUS(status_);
}

void LaunchedProgram::kill()
{
    if (pid_ <= 0 || hasEnded())
        return;
    ::kill(pid_, SIGKILL);
    // Blocks until the killed child is reaped, so no zombie remains.
    reap(0);
}

} // namespace quorble::xdrive
