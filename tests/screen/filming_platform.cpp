/*
 * Implements the filming platform: the start window is remembered when loaded, so each Delay,
 * after passing through to the recorder, can copy the play area as a frame.
 */
#include "filming_platform.h"

#include "screen/main_window_design.h"

namespace quorble::testing {

Window& FilmingPlatform::LoadStartWindow(const WindowDesign& design, const BindWindow& bind)
{
    start_ = &recorder_.LoadStartWindow(design, bind);
    return *start_;
}

void FilmingPlatform::Delay(int ms)
{
    recorder_.Delay(ms);
    Surface frame = start_->DrawingBoard(MainControls::PlayArea);
    frame.SetListener({});
    frames_.push_back(std::move(frame));
}

} // namespace quorble::testing
