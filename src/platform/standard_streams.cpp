#include "platform/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace quorble {

void OpenMissingStandardStreams()
{
    // A new descriptor takes the lowest free number, so each /dev/null
    // opened here fills the lowest gap among 0 to 2; the first one that
    // lands above 2 shows there was none left, and is not needed.
    int fd;
    while ((fd = ::open("/dev/null", O_RDWR)) >= 0 && fd <= STDERR_FILENO) {
    }
    if (fd > STDERR_FILENO)
        ::close(fd);
}

namespace {

void OnBrokenPipe(int) {}

} // namespace

void SurviveGoneReaders()
{
    // Caught by a handler that does nothing rather than ignored: an ignored
    // signal stays ignored across exec, and would leave programs started from
    // here (the web browser, through the desktop's opener) without
    // SIGPIPE, while a caught one is reset to its default action by exec.
    struct sigaction action {};
    action.sa_handler = OnBrokenPipe;
    action.sa_flags = SA_RESTART;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGPIPE, &action, nullptr);
}

} // namespace quorble
