#pragma once

#include <chrono>
#include <thread>

namespace quorble::xdrive {

using Milliseconds = std::chrono::milliseconds;

// Asks `done` again and again, `every` apart, until it holds or `timeout`
// has passed; tells which. `done` is asked at least once.
template <typename Predicate>
bool WaitUntil(Predicate done, Milliseconds timeout, Milliseconds every = Milliseconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(every);
    }
}

} // namespace quorble::xdrive
