#pragma once
#include "platform/platform.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorble::testing {

// One thing the game did through the recording platform, in the order it
// happened.
struct RecordedEvent {
    enum class Kind {
        SoundStarted,    // data/size: the clip
        Drawing,         // window, target: the board, detail: the operation
        Delay,           // number: milliseconds
        WindowOpened,    // window
        WindowClosed,    // window
        MusicSet,        // window, data/size: the tune
        PlaybackStopped,
        HyperlinkOpened, // window, target: the hyperlink box, detail: its address
        IntervalSet,     // window, target: the timer, number: milliseconds
        WindowStateSet,  // window, number: the state
        Exit,            // number: the exit code
        NoticeShown,     // window: the owner, detail: the text (GBK)
        RedrawSuspended, // window
        RedrawResumed,   // window
    };

    Kind kind;
    std::string window = {};
    std::string target = {};
    std::string detail = {};
    int number = 0;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;

    // True when the sound or tune is exactly these bytes (the same embedded
    // clip, not merely equal content).
    bool Is(Bytes clip) const { return data == clip.data() && size == clip.size(); }

    // One line for test messages, e.g. "Delay 50" or "Drawing MainWindow 画板游戏区 DrawLine 0 0 0 40".
    std::string Describe() const;
};

} // namespace quorble::testing
