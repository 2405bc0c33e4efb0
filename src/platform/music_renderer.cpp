#include "music_renderer.h"

#include <fluidsynth.h>
#include <glib.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace quorble {

namespace {

// SDL_mixer plays FluidSynth's music at this gain when the music volume is
// full; keeping it keeps the music exactly as loud as it always was.
constexpr double Gain = 1.2;
// Frames made by one call of the synthesizer; stop requests are seen
// between calls.
constexpr std::size_t BlockFrames = 1024;
// The longest tail kept; the tune's release and reverb are gone well
// before that.
constexpr int TailSeconds = 6;
// Once no voice sounds, a block this quiet is only the synthesizer's dither.
constexpr int DitherPeak = 1;

struct SettingsDeleter {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
struct PlayerDeleter {
    void operator()(fluid_player_t* player) const { delete_fluid_player(player); }
};

// Set on a thread while it loads a soundfont.
thread_local bool loadingSoundFont = false;
GLogFunc glibDefaultHandler = nullptr;

// GLib's messages pass on as ever, but for those of a soundfont loader.
void DropLoaderMessages(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer data)
{
    if (!loadingSoundFont)
        glibDefaultHandler(domain, level, message, data);
}

// FluidSynth logs on its own to stderr, and so, through GLib, does the
// loader of other formats (libinstpatch) to which it hands a soundfont
// that its own loader refuses, such as one cut short: a blank line and a
// CRITICAL. The game reports its failures once, in its own words.
void SilenceSynthesizerLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = 0; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
        glibDefaultHandler = g_log_set_default_handler(DropLoaderMessages, nullptr);
    });
}

// Loads the soundfont with the loaders' own messages dropped.
bool LoadSoundFont(fluid_synth_t* synth, const std::string& soundFont)
{
    loadingSoundFont = true;
    const bool loaded = fluid_synth_sfload(synth, soundFont.c_str(), 1) != FLUID_FAILED;
    loadingSoundFont = false;
    return loaded;
}

// Ticks per quarter note from the file's header; 0 when it has none (or
// counts in SMPTE frames, which no player here reports a length for).
int TicksPerQuarter(std::span<const std::uint8_t> midi)
{
    if (midi.size() < 14 || !std::equal(midi.begin(), midi.begin() + 4, "MThd") || (midi[12] & 0x80))
        return 0;
    return midi[12] << 8 | midi[13];
}

int Peak(std::span<const std::int16_t> samples)
{
    int peak = 0;
    for (std::int16_t sample : samples)
        peak = std::max(peak, sample < 0 ? -int{sample} : int{sample});
    return peak;
}

// The synthesizer with its soundfont and the tune's player, freed together.
class Synthesizer {
public:
    std::string Load(std::span<const std::uint8_t> midi, const std::string& soundFont, int rate)
    {
        settings_.reset(new_fluid_settings());
        if (!settings_)
            return "no synthesizer";
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", rate);
        fluid_settings_setnum(settings_.get(), "synth.gain", Gain);
        // Only the voices the tune uses are read from the soundfont (a
        // third of the time and memory of reading it all); nothing is
        // pinned in memory, as the synthesizer lives for a second or two.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        // The tune follows the frames rendered, not the clock.
        fluid_settings_setstr(settings_.get(), "player.timing-source", "sample");
        synth_.reset(new_fluid_synth(settings_.get()));
        if (!synth_)
            return "no synthesizer";
        // Checked first: a file that is no soundfont at all would be handed
        // on to a loader of other formats, which complains on stderr.
        if (!fluid_is_soundfont(soundFont.c_str()) || !LoadSoundFont(synth_.get(), soundFont))
            return "cannot read the soundfont " + soundFont;
        player_.reset(new_fluid_player(synth_.get()));
        if (!player_ || fluid_player_add_mem(player_.get(), midi.data(), midi.size()) != FLUID_OK ||
            fluid_player_play(player_.get()) != FLUID_OK)
            return "cannot read the tune";
        return {};
    }

    void Write(std::span<std::int16_t> out)
    {
        const int frames = static_cast<int>(out.size() / TuneLoop::Channels);
        fluid_synth_write_s16(synth_.get(), frames, out.data(), 0, 2, out.data(), 1, 2);
    }

    // Frames from the tune's start to its end: its length in ticks at the
    // tempo in force. Known once the player has begun (its first ticks
    // rendered), as it reads the file only then.
    std::size_t TuneFrames(int ticksPerQuarter, int rate) const
    {
        const std::int64_t ticks = fluid_player_get_total_ticks(player_.get());
        const std::int64_t microsPerQuarter = fluid_player_get_midi_tempo(player_.get());
        const std::int64_t perFrame = std::int64_t{ticksPerQuarter} * 1'000'000;
        if (ticks <= 0 || microsPerQuarter <= 0)
            return 0;
        return static_cast<std::size_t>((ticks * microsPerQuarter * rate + perFrame / 2) / perFrame);
    }

    bool Sounding() const { return fluid_synth_get_active_voice_count(synth_.get()) > 0; }

private:
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings_;
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth_;
    std::unique_ptr<fluid_player_t, PlayerDeleter> player_;
};

std::string Render(std::span<const std::uint8_t> midi, const std::string& soundFont, int rate, TuneLoop& loop,
                   std::stop_token stop)
{
    const int ticksPerQuarter = TicksPerQuarter(midi);
    if (ticksPerQuarter == 0 || rate <= 0)
        return "cannot read the tune";
    Synthesizer synth;
    if (std::string error = synth.Load(midi, soundFont, rate); !error.empty())
        return error;
    if (stop.stop_requested())
        return {};

    // The synthesizer's own block: enough for the player to read the file
    // and its opening tempo, and kept to begin the loop with.
    std::array<std::int16_t, 64 * TuneLoop::Channels> opening{};
    synth.Write(opening);
    const std::size_t frames = synth.TuneFrames(ticksPerQuarter, rate);
    if (frames == 0)
        return "the tune is empty";
    loop.Begin(frames, static_cast<std::size_t>(TailSeconds) * rate);
    const std::size_t openingFrames = std::min(frames, opening.size() / TuneLoop::Channels);
    std::copy_n(opening.begin(), openingFrames * TuneLoop::Channels, loop.Space().begin());
    loop.Commit(openingFrames);

    // The tune, then its tail until only dither is left or there is no
    // more room.
    while (!stop.stop_requested()) {
        const std::span<std::int16_t> space = loop.Space();
        if (space.empty())
            break;
        const std::size_t toEnd = loop.Ready() < frames ? frames - loop.Ready() : space.size() / TuneLoop::Channels;
        const std::span<std::int16_t> block = space.first(std::min(BlockFrames, toEnd) * TuneLoop::Channels);
        synth.Write(block);
        const bool pastTheEnd = loop.Ready() == frames;
        loop.Commit(block.size() / TuneLoop::Channels);
        if (pastTheEnd && !synth.Sounding() && Peak(block) <= DitherPeak)
            break;
    }
    if (stop.stop_requested())
        return {};
    loop.Finish();
    return {};
}

} // namespace

std::string RenderMusicLoop(std::span<const std::uint8_t> midi, const std::string& soundFont, int rate,
                            TuneLoop& loop, std::stop_token stop)
{
    SilenceSynthesizerLog();
    std::string error = Render(midi, soundFont, rate, loop, stop);
    // The soundfont's samples were many small and large blocks; hand the
    // pages they freed back to the system rather than keep them idle.
    malloc_trim(0);
    return error;
}

} // namespace quorble
