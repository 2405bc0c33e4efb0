/*
 * Turns a written tune into timed notes. ReadTune splits the text on whitespace and cuts each word
 * at its colon into a name and a length in units. KeyOfName maps the name to a MIDI key by way of
 * PitchClassOfLetter. Every word, rest or note, moves the running start time on by its length.
 */
#include "assets/sounds/notation.h"

#include <array>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

namespace quorble::assets::sounds {

namespace {

// "f#5" -> 78; "r" -> -1 (a rest).
int KeyOfName(const std::string& name)
{
    if (name == "r")
        return -1;
    std::size_t at = 0;
    // An empty name, as in ":2", makes at() throw std::out_of_range rather than invalid_argument.
    int pitchClass = PitchClassOfLetter(name.at(at++));
    if (at < name.size() && (name[at] == '#' || name[at] == 'b'))
        pitchClass += name[at++] == '#' ? 1 : -1;
    // Exactly one character must remain and be a digit, so octaves run 0 to 9 and both "c" and
    // "c10" throw.
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at])))
        throw std::invalid_argument("bad octave in note: " + name);
    // Octave 4 becomes (4 + 1) * 12 = 60, so "c4" is 60 and "f#5" is 6 * 12 + 6 = 78.
    return (name[at] - '0' + 1) * 12 + pitchClass;
}

} // namespace

int PitchClassOfLetter(char letter)
{
    constexpr std::string_view letters = "cdefgab";
    constexpr std::array<int, 7> classes{0, 2, 4, 5, 7, 9, 11};
    const auto at = letters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
    if (at == std::string_view::npos)
        throw std::invalid_argument(std::string("not a note name: ") + letter);
    return classes[at];
}

std::vector<WrittenNote> ReadTune(std::string_view text, int ticksPerUnit)
{
    std::vector<WrittenNote> notes;
    std::istringstream words{std::string(text)};
    std::string word;
    int now = 0;
    while (words >> word) {
        const auto colon = word.find(':');
        if (colon == std::string::npos)
            throw std::invalid_argument("note without a length: " + word);
        // std::stoi reads only the leading digits, so "c4:2x" counts as 2; with no digits it
        // throws std::invalid_argument.
        const int units = std::stoi(word.substr(colon + 1));
        const int key = KeyOfName(word.substr(0, colon));
        if (key >= 0)
            notes.push_back({now, units * ticksPerUnit, key});
        // Rests advance the clock too, so the next note starts after the silence.
        now += units * ticksPerUnit;
    }
    return notes;
}

} // namespace quorble::assets::sounds
