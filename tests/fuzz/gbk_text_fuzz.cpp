// Any bytes converted both ways: read as GBK and shown as UTF-8, and read as
// typed UTF-8 and kept as GBK.
//
// Properties: GbkToUtf8 always gives valid UTF-8 and Utf8ToGbk always gives
// GBK that the code page decodes without a fault; neither makes a CR or an
// LF that was not in its input (a name stays one line of the score file);
// text that is valid GBK shows without a replacement character and converts
// back to the very same bytes; no typed character vanishes: valid UTF-8 kept
// as GBK and shown again has as many characters as it had (one that GBK
// cannot encode comes back as "?").
#include "fuzz_check.h"
#include "platform/gbk.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <iconv.h>
#include <string>
#include <string_view>

namespace quorble {
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length;
        uint32_t lowest;
        uint32_t code;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2, lowest = 0x80, code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3, lowest = 0x800, code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4, lowest = 0x10000, code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The shape of GBK: single bytes up to 0x80 (0x80 is the euro sign in code
// page 936), pairs of a lead byte 0x81..0xFE and a trail byte 0x40..0xFE
// other than 0x7F.
bool HasGbkShape(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead <= 0x80)
            continue;
        if (lead == 0xFF || i + 1 == text.size())
            return false;
        const auto trail = static_cast<unsigned char>(text[++i]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF)
            return false;
    }
    return true;
}

// True when the system's code page 936 decodes every byte of text, with no
// character left unmapped.
bool DecodesAsGbk(std::string_view text)
{
    iconv_t cd = iconv_open("UTF-8", "CP936");
    FUZZ_CHECK(cd != reinterpret_cast<iconv_t>(-1));
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    bool decoded = true;
    while (inLeft > 0 && decoded) {
        char buffer[256];
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        decoded = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1) || errno == E2BIG;
    }
    iconv_close(cd);
    return decoded;
}

bool IsValidGbk(std::string_view text) { return HasGbkShape(text) && DecodesAsGbk(text); }

// The characters of valid UTF-8: every byte but the continuation bytes.
size_t CharacterCount(std::string_view utf8)
{
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Output has no more CRs and no more LFs than its input.
bool MakesNoLineBreaks(std::string_view input, std::string_view output)
{
    return std::count(output.begin(), output.end(), '\r') <= std::count(input.begin(), input.end(), '\r') &&
           std::count(output.begin(), output.end(), '\n') <= std::count(input.begin(), input.end(), '\n');
}

void CheckShownAsUtf8(std::string_view gbk)
{
    const std::string utf8 = GbkToUtf8(gbk);
    FUZZ_CHECK(IsValidUtf8(utf8));
    FUZZ_CHECK(MakesNoLineBreaks(gbk, utf8));
    if (IsValidGbk(gbk)) {
        FUZZ_CHECK(utf8.find(ReplacementCharacter) == std::string::npos);
        FUZZ_CHECK(Utf8ToGbk(utf8) == gbk);
    }
}

void CheckKeptAsGbk(std::string_view utf8)
{
    const std::string gbk = Utf8ToGbk(utf8);
    FUZZ_CHECK(IsValidGbk(gbk));
    FUZZ_CHECK(MakesNoLineBreaks(utf8, gbk));
    if (IsValidUtf8(utf8))
        FUZZ_CHECK(CharacterCount(GbkToUtf8(gbk)) == CharacterCount(utf8));
}

} // namespace
} // namespace quorble

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    quorble::CheckShownAsUtf8(text);
    quorble::CheckKeptAsGbk(text);
    return 0;
}
