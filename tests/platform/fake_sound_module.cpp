// Stand-ins for the game's sound module, for the tests of how it is loaded:
// built once as a module whose entry gives no output and once as one whose
// entry throws. Either leaves a mark, a file named by the environment, as
// soon as it is loaded, so that a test (or a program run by one) can tell
// whether any code of it ran at all.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

__attribute__((constructor)) void MarkLoaded()
{
    if (const char* mark = std::getenv("QUORBLE_TEST_MODULE_MARK")) {
        const int fd = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

} // namespace

// The game's entry, by name only: the loader looks it up by that name.
extern "C" void* QuorbleOpenSound()
{
#if QUORBLE_TEST_MODULE_THROWS
    throw std::runtime_error("a sound module that throws");
#else
    return nullptr;
#endif
}
