#pragma once
#include <string>
#include <string_view>

// The file names under which quorble-gen-sounds writes the game's clips and
// music into the asset directory. The game finds the embedded copies by the
// same names, so both sides take them from here.
namespace quorble::assets::sound_files {

inline constexpr std::string_view Hover = "sound_hover.wav";
inline constexpr std::string_view Click = "sound_click.wav";
inline constexpr std::string_view Link = "sound_link.wav";
inline constexpr std::string_view Clear = "sound_clear.wav";
inline constexpr std::string_view Spawn = "sound_spawn.wav";
inline constexpr std::string_view Blocked = "sound_blocked.wav";
inline constexpr std::string_view Record = "sound_record.wav";
inline constexpr std::string_view Music = "music_background.mid";

// A group of six variations is written as <stem>_1.wav .. <stem>_6.wav.
inline constexpr std::string_view SelectStem = "sound_select";
inline constexpr std::string_view LongMoveStem = "sound_long_move";
inline constexpr std::string_view LineStem = "sound_line";
inline constexpr int GroupSize = 6;

inline std::string GroupEntry(std::string_view stem, int entry)
{
    return std::string(stem) + "_" + std::to_string(entry) + ".wav";
}

} // namespace quorble::assets::sound_files
