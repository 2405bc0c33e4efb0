#pragma once
#include <string>
#include <string_view>

namespace quorble {

// The game keeps every text (names, score-file lines, captions it writes) as
// bytes in the GBK code page 936. Conversion to UTF-8 happens only where a
// text meets the screen or the keyboard.

// GBK bytes to UTF-8 for display. A byte sequence that is not valid GBK
// shows as U+FFFD and never stops the conversion; the GBK original is what
// the game keeps, so nothing is lost.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 (as typed) to GBK. A character that GBK cannot encode becomes "?";
// a malformed UTF-8 sequence becomes "?" too.
std::string Utf8ToGbk(std::string_view utf8);

} // namespace quorble
