// The standard streams of a program started without them, and writes to a
// reader that has gone. Each case runs in a child process of its own, as it
// changes process-wide state.

#include "platform/standard_streams.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>

namespace quorble {
namespace {

// How a child that ran `work` ended: its exit code, or 128 + the signal
// that ended it.
int RunInChild(const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool LeadsToDevNull(int fd)
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error) == "/dev/null";
}

long OpenDescriptorCount()
{
    const std::filesystem::directory_iterator fds("/proc/self/fd");
    return std::distance(std::filesystem::begin(fds), std::filesystem::end(fds));
}

TEST(StandardStreams, ThoseTheProgramWasStartedWithoutAreOpenedOnDevNullAndNoOtherIsLeftOpen)
{
    const std::initializer_list<int> closedSets[] = {{0}, {2}, {1, 2}, {0, 2}, {0, 1, 2}};
    for (const auto& closed : closedSets) {
        std::string names;
        for (int fd : closed)
            names += std::to_string(fd) + " ";
        SCOPED_TRACE("closed: " + names);
        const int code = RunInChild([&] {
            // The descriptors left open are kept as they are: a pipe stands
            // for each, so that it cannot be mistaken for /dev/null.
            int keep[2];
            if (::pipe(keep) != 0)
                return 10;
            for (int fd : {0, 1, 2})
                ::dup2(keep[fd == 0 ? 0 : 1], fd);
            ::close(keep[0]);
            ::close(keep[1]);
            for (int fd : closed)
                ::close(fd);
            const long openBefore = OpenDescriptorCount();
            OpenMissingStandardStreams();
            for (int fd : {0, 1, 2}) {
                const bool wasClosed = std::find(closed.begin(), closed.end(), fd) != closed.end();
                if (LeadsToDevNull(fd) != wasClosed)
                    return 20 + fd;
            }
            return OpenDescriptorCount() == openBefore + static_cast<long>(closed.size()) ? 0 : 30;
        });
        EXPECT_EQ(code, 0);
    }
}

TEST(StandardStreams, AWriteToAReaderThatHasGoneFailsAndTheProgramGoesOn)
{
    const int code = RunInChild([] {
        SurviveGoneReaders();
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return 10;
        ::close(pipeEnds[0]);
        const bool failed = ::write(pipeEnds[1], "lost\n", 5) == -1 && errno == EPIPE;
        return failed ? 0 : 20;
    });
    EXPECT_EQ(code, 0) << "128 + " << SIGPIPE << " is an end by SIGPIPE";
}

// The signal masks a program started afterwards reports in
// /proc/self/status: SigIgn (ignored) and SigCgt (caught), in hexadecimal.
TEST(StandardStreams, ProgramsStartedAfterwardsGetTheDefaultActionOfSigpipeBack)
{
    int status[2];
    ASSERT_EQ(::pipe(status), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        SurviveGoneReaders();
        ::dup2(status[1], STDOUT_FILENO);
        ::execl("/bin/cat", "cat", "/proc/self/status", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(status[1]);
    std::string text;
    char block[4096];
    for (ssize_t got; (got = ::read(status[0], block, sizeof block)) > 0;)
        text.append(block, static_cast<size_t>(got));
    ::close(status[0]);
    ::waitpid(child, nullptr, 0);

    const unsigned long long sigpipe = 1ULL << (SIGPIPE - 1);
    for (const std::string mask : {"SigIgn:", "SigCgt:"}) {
        const size_t at = text.find(mask);
        ASSERT_NE(at, std::string::npos) << text;
        unsigned long long bits = 0;
        std::istringstream(text.substr(at + mask.size())) >> std::hex >> bits;
        EXPECT_EQ(bits & sigpipe, 0U) << mask << " " << std::hex << bits;
    }
}

} // namespace
} // namespace quorble
