/*
 * Builds the one-line text of a RecordedEvent for test messages. KindName spells each kind, or "?"
 * for a value outside the enum. Describe then appends the window, target and detail that are
 * non-empty, in that order, then the number for the kinds that carry one, then the size and
 * address of any clip.
 */
#include "recorded_event.h"

#include <cstdio>

namespace quorble::testing {

namespace {
const char* KindName(RecordedEvent::Kind kind)
{
    using Kind = RecordedEvent::Kind;
    switch (kind) {
    case Kind::SoundStarted: return "SoundStarted";
    case Kind::Drawing: return "Drawing";
    case Kind::Delay: return "Delay";
    case Kind::WindowOpened: return "WindowOpened";
    case Kind::WindowClosed: return "WindowClosed";
    case Kind::MusicSet: return "MusicSet";
    case Kind::PlaybackStopped: return "PlaybackStopped";
    case Kind::HyperlinkOpened: return "HyperlinkOpened";
    case Kind::IntervalSet: return "IntervalSet";
    case Kind::WindowStateSet: return "WindowStateSet";
    case Kind::Exit: return "Exit";
    case Kind::NoticeShown: return "NoticeShown";
    case Kind::RedrawSuspended: return "RedrawSuspended";
    case Kind::RedrawResumed: return "RedrawResumed";
    }
    return "?";
}
} // namespace

std::string RecordedEvent::Describe() const
{
    std::string text = KindName(kind);
    for (const std::string* part : {&window, &target, &detail})
        if (!part->empty())
            text += ' ' + *part;
    // Only these four kinds fill number; for the others it stays 0 and printing it would mean
    // nothing.
    if (kind == Kind::Delay || kind == Kind::IntervalSet || kind == Kind::WindowStateSet || kind == Kind::Exit)
        text += ' ' + std::to_string(number);
    if (data) {
        char where[64];
        // The address tells which embedded clip it was, since Is compares clips by pointer, not by
        // content.
        std::snprintf(where, sizeof where, " %zu bytes at %p", size, static_cast<const void*>(data));
        text += where;
    }
    return text;
}

} // namespace quorble::testing
