#pragma once
#include "platform/testing/recording_platform.h"

#include <vector>

namespace quorble::testing {

// The recording platform with a camera on the play area: at every Delay it
// keeps a copy of the board, which is what the player sees during that wait
// (the recording platform itself returns from Delay at once).
class FilmingPlatform final : public Platform {
public:
    explicit FilmingPlatform(RandomSource& random) : recorder_(random) {}

    RecordingPlatform& Recorder() { return recorder_; }
    // The play area at each Delay, in order.
    const std::vector<Surface>& Frames() const { return frames_; }

    Window& LoadStartWindow(const WindowDesign& design, const BindWindow& bind) override;
    void RunMessageLoop() override { recorder_.RunMessageLoop(); }
    void ShowWindowModal(const WindowDesign& design, Window& owner, const BindWindow& bind) override
    {
        recorder_.ShowWindowModal(design, owner, bind);
    }
    void CloseWindow(Window& window) override { recorder_.CloseWindow(window); }
    void PlaySoundData(Bytes wav) override { recorder_.PlaySoundData(wav); }
    void StopPlayback() override { recorder_.StopPlayback(); }
    void Delay(int ms) override;
    void OpenHyperlink(const Window& window, const std::string& box) override { recorder_.OpenHyperlink(window, box); }
    void ShowNotice(Window& owner, std::string_view gbk) override { recorder_.ShowNotice(owner, gbk); }
    RandomSource& Random() override { return recorder_.Random(); }
    void RegisterExitRoutine(Handler routine) override { recorder_.RegisterExitRoutine(std::move(routine)); }

protected:
    void EndProgram(int code) override { recorder_.ExitProgram(code); }

private:
    RecordingPlatform recorder_;
    Window* start_ = nullptr;
    std::vector<Surface> frames_;
};

} // namespace quorble::testing
