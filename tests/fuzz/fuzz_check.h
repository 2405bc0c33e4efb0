#pragma once
#include <cstdio>
#include <cstdlib>

// A property every input must keep. A broken one is reported with its place
// and aborts, which the fuzzer records as a crash and saves the input.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
