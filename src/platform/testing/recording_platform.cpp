/*
 * Runs the platform in memory: each operation appends an event to one log instead of reaching a
 * device. Open builds a RecordingWindow whose own events feed back through Record, so window and
 * platform events interleave in call order. ShowWindowModal plays the script given for the
 * window's name as the user, then closes and discards the window. EndProgram logs, runs the exit
 * routines at most once, and throws so the game's code stops at the call.
 */
#include "recording_platform.h"

#include "platform/design_lookup.h"

#include <algorithm>

namespace quorble::testing {

using Kind = RecordedEvent::Kind;

RecordingWindow& RecordingPlatform::Open(const WindowDesign& design, const BindWindow& bind)
{
    auto frame = frames_.find(design.name);
    windows_.push_back(std::make_unique<RecordingWindow>(
        design, frame == frames_.end() ? RecordingWindow::Frame{} : frame->second,
        [this](RecordedEvent event) { Record(std::move(event)); }));
    RecordingWindow& window = *windows_.back();
    // WindowOpened is logged before binding, so anything the bind callback or the created handler
    // does follows it in the log.
    Record({Kind::WindowOpened, design.name});
    if (bind)
        bind(window);
    window.RaiseCreated();
    return window;
}

Window& RecordingPlatform::LoadStartWindow(const WindowDesign& design, const BindWindow& bind)
{
    return Open(design, bind);
}

void RecordingPlatform::ShowWindowModal(const WindowDesign& design, Window&, const BindWindow& bind)
{
    RecordingWindow& window = Open(design, bind);
    auto script = scripts_.find(design.name);
    if (script != scripts_.end() && !window.IsClosed()) {
        // A copy, so the script can call SetModalScript for this same name without destroying the
        // function that is running.
        ModalScript run = script->second;
        run(window);
    }
    if (!window.IsClosed())
        CloseWindow(window);
    // The modal window leaves windows_ once it is done, so FindWindow no longer returns it and any
    // reference to it is no longer valid.
    std::erase_if(windows_, [&](const auto& open) { return open.get() == &window; });
}

void RecordingPlatform::CloseWindow(Window& window)
{
    auto& recording = static_cast<RecordingWindow&>(window);
    // A second close does nothing, so WindowClosed is logged once per window.
    if (recording.IsClosed())
        return;
    recording.MarkClosed();
    Record({Kind::WindowClosed, window.Name()});
}

void RecordingPlatform::PlaySoundData(Bytes wav)
{
    Record({Kind::SoundStarted, {}, {}, {}, 0, wav.data(), wav.size()});
}

void RecordingPlatform::StopPlayback() { Record({Kind::PlaybackStopped}); }

void RecordingPlatform::Delay(int ms)
{
    Record({Kind::Delay, {}, {}, {}, ms});
    if (delayListener_)
        delayListener_(ms);
}

void RecordingPlatform::ShowNotice(Window& owner, std::string_view gbk)
{
    Record({Kind::NoticeShown, owner.Name(), {}, std::string(gbk)});
}

void RecordingPlatform::OpenHyperlink(const Window& window, const std::string& hyperlinkBox)
{
    const auto& design = static_cast<const RecordingWindow&>(window).Design();
    const ControlDesign& box = RequireControl(design, hyperlinkBox, {ControlKind::HyperlinkBox});
    Record({Kind::HyperlinkOpened, window.Name(), hyperlinkBox, box.url});
}

void RecordingPlatform::RegisterExitRoutine(Handler routine) { exitRoutines_.push_back(std::move(routine)); }

void RecordingPlatform::EndProgram(int code)
{
    Record({Kind::Exit, {}, {}, {}, code});
    // Routines run only on the first EndProgram; a later call still logs Exit and throws.
    if (!exitRoutinesRun_) {
        exitRoutinesRun_ = true;
        for (const Handler& routine : exitRoutines_) {
            routine();
            ++exitRoutineCalls_;
        }
    }
    throw ProgramExit(code);
}

RecordingWindow* RecordingPlatform::FindWindow(const std::string& name)
{
    auto open = std::find_if(windows_.begin(), windows_.end(),
                             [&](const auto& window) { return window->Name() == name && !window->IsClosed(); });
    return open == windows_.end() ? nullptr : open->get();
}

std::vector<RecordedEvent> RecordingPlatform::Events(RecordedEvent::Kind kind) const
{
    std::vector<RecordedEvent> events;
    std::copy_if(log_.begin(), log_.end(), std::back_inserter(events),
                 [kind](const RecordedEvent& event) { return event.kind == kind; });
    return events;
}

} // namespace quorble::testing
