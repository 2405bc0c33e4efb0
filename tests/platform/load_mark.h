#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace quorble::test {

// Creates the file that the environment variable `variable` names, when it
// is set: a mark that a test (or a program run by one) can look for to tell
// whether some code ran at all.
inline void LeaveMark(const char* variable)
{
    if (const char* mark = std::getenv(variable)) {
        const int fd = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

} // namespace quorble::test
