#include "gbk.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace quorble {

namespace {

// One iconv conversion from `from` to `to`. Where the input cannot be
// converted, skipBad(rest) says how many input bytes to drop and the
// replacement is written instead.
template <typename SkipBad>
std::string Convert(const char* to, const char* from, std::string_view input, std::string_view replacement,
                    SkipBad skipBad)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);

    std::string out;
    char buffer[256];
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (rc != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // EILSEQ (invalid sequence) or EINVAL (cut off at the end).
        size_t skip = std::min(inLeft, skipBad(std::string_view(in, inLeft)));
        out.append(replacement);
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

size_t Utf8SequenceLength(std::string_view rest)
{
    auto lead = static_cast<unsigned char>(rest.front());
    size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Never swallow a following character: stop at the first byte that is
    // not a continuation byte.
    size_t n = 1;
    while (n < length && n < rest.size() && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

} // namespace

std::string GbkToUtf8(std::string_view gbk)
{
    return Convert("UTF-8", "CP936", gbk, "\xEF\xBF\xBD", [](std::string_view) { return size_t{1}; });
}

std::string Utf8ToGbk(std::string_view utf8)
{
    return Convert("CP936", "UTF-8", utf8, "?", Utf8SequenceLength);
}

} // namespace quorble
