// Stand-ins for the game's sound module, for the tests of how it is loaded:
// built as a module whose entry gives no output, one whose entry throws, one
// without the entry, and one that needs a function nothing defines (which
// the system's loader refuses). Each leaves a mark, a file named by the
// environment, as soon as it is loaded, so that a test (or a program run by
// one) can tell whether any code of it ran at all.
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

#if defined(QUORBLE_TEST_MODULE_UNRESOLVED)
extern "C" void* QuorbleTestFunctionThatNothingDefines();
#endif

#if !defined(QUORBLE_TEST_MODULE_ENTRYLESS)
// The game's entry, by name only: the loader looks it up by that name.
extern "C" void* QuorbleOpenSound()
{
#if defined(QUORBLE_TEST_MODULE_THROWING)
    throw std::runtime_error("a sound module that throws");
#elif defined(QUORBLE_TEST_MODULE_UNRESOLVED)
    return QuorbleTestFunctionThatNothingDefines();
#else
    return nullptr;
#endif
}
#endif
