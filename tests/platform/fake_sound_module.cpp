// Stand-ins for the game's sound module, for the tests of how it is loaded:
// built as a module whose entry gives no output, one whose entry throws, one
// without the entry, and one that needs a function nothing defines (which
// the system's loader refuses). Each leaves a mark, a file named by the
// environment, as soon as it is loaded, so that a test (or a program run by
// one) can tell whether any code of it ran at all.
#include "load_mark.h"

#include <stdexcept>

namespace {

__attribute__((constructor)) void MarkLoaded() { quorble::test::LeaveMark("QUORBLE_TEST_MODULE_MARK"); }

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
