#include "gbk.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace quorble {

namespace {

// One open iconv conversion from `from` to `to`, closed with the object.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Appends the conversion of input to out. Where the input cannot be
    // converted, skipBad(rest) says how many input bytes to drop and the
    // replacement is written instead.
    template <typename SkipBad>
    void Append(std::string_view input, std::string_view replacement, SkipBad skipBad, std::string& out)
    {
        char buffer[256];
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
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
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
    }

private:
    iconv_t cd_;
};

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

// The Unicode tag characters U+E0000 to U+E007F are F3 A0 80 80 to
// F3 A0 81 BF in UTF-8. GBK has none of them, yet glibc's iconv drops them
// without a word instead of reporting them like every other character it
// cannot convert; they are found here so that they become "?" too.
constexpr size_t TagLength = 4;

bool IsTagCharacter(std::string_view text, size_t at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    return at + TagLength <= text.size() && byte(0) == 0xF3 && byte(1) == 0xA0 &&
           (byte(2) == 0x80 || byte(2) == 0x81) && (byte(3) & 0xC0) == 0x80;
}

} // namespace

std::string GbkToUtf8(std::string_view gbk)
{
    std::string out;
    Converter("UTF-8", "CP936").Append(gbk, "\xEF\xBF\xBD", [](std::string_view) { return size_t{1}; }, out);
    return out;
}

std::string Utf8ToGbk(std::string_view utf8)
{
    Converter converter("CP936", "UTF-8");
    std::string out;
    // The text goes to iconv in runs between tag characters, each of which
    // becomes "?": one pass over the input.
    size_t runStart = 0;
    for (size_t at = utf8.find('\xF3'); at != std::string_view::npos; at = utf8.find('\xF3', at + 1)) {
        if (IsTagCharacter(utf8, at)) {
            converter.Append(utf8.substr(runStart, at - runStart), "?", Utf8SequenceLength, out);
            out += '?';
            runStart = at + TagLength;
        }
    }
    converter.Append(utf8.substr(runStart), "?", Utf8SequenceLength, out);
    return out;
}

} // namespace quorble
