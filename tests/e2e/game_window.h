#pragma once

#include "board_view.h"
#include "input_sender.h"
#include "waiting.h"
#include "x_session.h"

#include <optional>

namespace quorble::xdrive {

// A point or rectangle inside a window, in its own pixels.
struct ClientRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The game's main window as the X server shows it: found by its title,
// read pixel by pixel and driven with the pointer and the keyboard. Side
// windows are the other shown windows of the same process.
class GameWindow {
public:
    static constexpr const char* Title = "Quorble";
    static constexpr ClientRect PlayArea{20, 61, 360, 360};
    static constexpr ClientRect HallOfFameButton{409, 349, 68, 26};
    static constexpr ClientRect CloseButton{512, 5, 25, 25};
    // Controls of the side windows, in the pixels of each window's picture.
    static constexpr ClientRect HallOfFameClose{294, 5, 25, 25};
    static constexpr ClientRect NameBox{52, 178, 147, 20};
    static constexpr ClientRect NameOk{219, 175, 47, 25};
    static constexpr ClientRect GameOverOk{212, 155, 47, 25};
    static constexpr ClientRect QuitOk{99, 133, 47, 25};

    // Which side window it is, told by its height: the hall of fame and the
    // instructions are tall, the name entry middling, the game-over and
    // quit windows short.
    enum class SideKind { Tall, NameEntry, Short };
    static SideKind kindOf(const ScreenRect& side);

    GameWindow(const XSession& session, WindowId window);

    // The first shown window with this title (of this process, if given),
    // once it is there; nothing if none shows within the timeout.
    static std::optional<GameWindow> waitFor(const XSession& session, std::optional<long> pid,
                                             Milliseconds timeout, const std::string& title = Title);

    std::optional<long> pid() const { return session_.processOf(window_); }
    std::string title() const { return session_.titleOf(window_); }
    // The inside of the window in screen pixels; throws once it is gone.
    ScreenRect clientRect() const;

    RgbImage capture(const ClientRect& part) const;
    BoardView readBoard() const;
    RgbImage cellInside(int cell) const;

    void click(int x, int y) const;
    void clickCenterOf(const ClientRect& part) const { click(part.x + part.width / 2, part.y + part.height / 2); }
    void clickCell(int cell) const;
    void moveTo(int x, int y) const;
    const InputSender& input() const { return input_; }

    // The shown side window on top (the last one listed), if any.
    std::optional<ScreenRect> sideWindow() const;
    std::optional<ScreenRect> waitForSideWindow(Milliseconds timeout) const;
    bool waitForNoSideWindow(Milliseconds timeout) const;
    // Clicks a point of a side window given in the pixels of its picture,
    // which sits inside the window's thin frame.
    void clickInSide(const ScreenRect& side, const ClientRect& part) const;

    // Returns once the program has dealt with all input sent before: the
    // hall-of-fame button lights up under the pointer only when the game
    // is idle again. A side window that opens meanwhile also ends the wait.
    bool waitUntilIdle(Milliseconds timeout) const;
    bool isLit(const ClientRect& button) const;

private:
    const XSession& session_;
    InputSender input_;
    WindowId window_;
};

} // namespace quorble::xdrive
