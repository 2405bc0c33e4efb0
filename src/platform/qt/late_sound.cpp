#include "late_sound.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace quorble {

namespace {

// Tells the player why the game stays silent; the answer of a failed load.
std::unique_ptr<SoundOutput> NoSound(const std::string& why)
{
    std::fprintf(stderr, "Quorble: no sound (%s)\n", why.c_str());
    return nullptr;
}

// The module is looked for in the program's own folder only. The search is
// done here rather than left to the run path, which a sanitizer's own
// dlopen would not see.
std::unique_ptr<SoundOutput> LoadSoundModule(const std::string& folder, const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path place = fs::path(folder) / name;
    std::error_code error;
    if (!fs::is_regular_file(place, error))
        return NoSound("no " + name + " beside the program in " + folder);
    // Never unloaded: the audio libraries keep threads and handlers of
    // their own until the process ends.
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return NoSound(dlerror());
    auto open = reinterpret_cast<SoundOutput* (*)()>(dlsym(module, "QuorbleOpenSound"));
    if (!open)
        return NoSound(dlerror());
    // Our own module lets nothing escape its entry; a module that does
    // must not take the game down at its first sound.
    SoundOutput* output = nullptr;
    try {
        output = open();
    } catch (...) {
        return NoSound(name + " failed while opening the sound output");
    }
    if (!output)
        return NoSound(name + " gave no sound output");
    return std::unique_ptr<SoundOutput>(output);
}

} // namespace

LateSound::LateSound(std::optional<std::string> folder) : LateSound(std::move(folder), QUORBLE_SOUND_MODULE) {}

LateSound::LateSound(std::optional<std::string> folder, std::string module)
    : folder_(std::move(folder)), module_(std::move(module))
{
}

LateSound::~LateSound() { Close(); }

void LateSound::StartLoading()
{
    if (state_ != State::NotStarted)
        return;
    state_ = State::Loading;
    loading_ = std::async(std::launch::async, [this] {
        std::unique_ptr<SoundOutput> output = folder_ ? LoadSoundModule(*folder_, module_) : nullptr;
        // Music that is waiting starts from the event loop, without waiting
        // for the next sound.
        QMetaObject::invokeMethod(&loaded_, [this] { this->output(true); }, Qt::QueuedConnection);
        return output;
    });
}

SoundOutput* LateSound::output(bool wait)
{
    if (state_ == State::Loading &&
        (wait || loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        state_ = State::Loaded;
        output_ = loading_.get();
        if (output_ && waitingMusic_)
            output_->PlayMusic(*waitingMusic_);
        waitingMusic_.reset();
    }
    return output_.get();
}

void LateSound::Play(Bytes wav)
{
    StartLoading();
    if (SoundOutput* out = output(true))
        out->Play(wav);
}

void LateSound::PlayMusic(Bytes midi)
{
    if (SoundOutput* out = output(false))
        out->PlayMusic(midi);
    else if (state_ != State::Loaded)
        waitingMusic_.emplace(midi.begin(), midi.end());
}

void LateSound::StopMusic()
{
    waitingMusic_.reset();
    if (SoundOutput* out = output(false))
        out->StopMusic();
}

void LateSound::Close()
{
    waitingMusic_.reset();
    if (SoundOutput* out = output(true))
        out->Close();
}

} // namespace quorble
