#include "late_sound.h"

#include "platform/elf_check.h"
#include "platform/user_text.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

namespace quorble {

namespace {

// Tells the player why the game stays silent; the answer of a failed load.
std::unique_ptr<SoundOutput> NoSound(const std::string& why)
{
    std::fprintf(stderr, "Quorble: no sound (%s)\n", why.c_str());
    return nullptr;
}

// Why the opened module must not be run as this player, or nothing when it
// may: code is taken only from a regular file that the player or root owns
// and that not every user may rewrite. Write access for the file's group is
// allowed, since a player whose umask is 002 builds group-writable modules.
std::optional<std::string> WhyNotTrusted(const struct stat& module)
{
    if (!S_ISREG(module.st_mode))
        return "it is not a regular file";
    if (module.st_uid != ::geteuid() && module.st_uid != 0)
        return "it belongs to " + UserText(module.st_uid) + ", not to you or root";
    if (module.st_mode & S_IWOTH) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(module.st_mode & 07777));
        return std::string("every user may rewrite it, mode ") + mode;
    }
    return std::nullopt;
}

// The system loader's reason for refusing the module that it was given as
// `descriptor` (a path under /proc/self/fd), naming the module's own path
// `place` instead, which is what the player knows it by. A reason that starts
// with that name loses it, since the line names the module already.
std::string LoaderReason(std::string said, const std::string& descriptor, const std::string& place)
{
    if (said.starts_with(descriptor + ": "))
        said.erase(0, descriptor.size() + 2);
    for (std::size_t at = said.find(descriptor); at != std::string::npos; at = said.find(descriptor, at + place.size()))
        said.replace(at, descriptor.size(), place);
    return said;
}

// The module is looked for in the program's own folder only. The search is
// done here rather than left to the run path, which a sanitizer's own
// dlopen would not see. The file that is checked is the file that is
// loaded: it is opened once, judged by what was opened (its owner and mode,
// then its headers against its size), and loaded through that open
// descriptor, so a name swapped in between changes nothing. A symbolic link
// placed as the module is followed, as an open follows it; what counts is
// the file it leads to.
std::unique_ptr<SoundOutput> LoadSoundModule(const std::string& folder, const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path place = fs::path(folder) / name;
    const int fd = ::open(place.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return NoSound(errno == ENOENT ? "no " + name + " beside the program in " + folder
                                       : "cannot open " + place.string() + ": " + std::strerror(errno));
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const std::string why = "cannot examine " + place.string() + ": " + std::strerror(errno);
        ::close(fd);
        return NoSound(why);
    }
    std::optional<std::string> why = WhyNotTrusted(opened);
    if (!why)
        why = WhyNotASharedLibrary(fd, static_cast<std::uint64_t>(opened.st_size));
    if (why) {
        ::close(fd);
        return NoSound(name + " in " + folder + " is not loaded: " + *why);
    }
    // Never unloaded: the audio libraries keep threads and handlers of
    // their own until the process ends. The mapping outlives the descriptor.
    const std::string descriptor = "/proc/self/fd/" + std::to_string(fd);
    void* module = dlopen(descriptor.c_str(), RTLD_NOW | RTLD_LOCAL);
    ::close(fd);
    const auto cannotLoad = [&] {
        // An entry point found with a null address leaves no reason behind.
        const char* said = dlerror();
        return NoSound("cannot load " + place.string() + ": " +
                       LoaderReason(said ? said : "its entry point QuorbleOpenSound is null", descriptor, place.string()));
    };
    if (!module)
        return cannotLoad();
    auto open = reinterpret_cast<SoundOutput* (*)()>(dlsym(module, "QuorbleOpenSound"));
    if (!open)
        return cannotLoad();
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
