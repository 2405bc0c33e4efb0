#include "game_window.h"

#include "board_reader.h"

#include <stdexcept>

namespace quorble::xdrive {

namespace {

// Every side window is a 325-pixel-wide picture in a thin frame.
constexpr int SidePictureWidth = 325;
// A spot of the main window's own surface, away from every control.
constexpr int RestX = 470, RestY = 270;
// Red pixels that tell a lit button from an unlit one (about a hundred
// against none).
constexpr int LitRedPixels = 30;

} // namespace

GameWindow::GameWindow(const XSession& session, WindowId window) : session_(session), input_(session), window_(window)
{
}

std::optional<GameWindow> GameWindow::waitFor(const XSession& session, std::optional<long> pid, Milliseconds timeout,
                                              const std::string& title)
{
    std::optional<WindowId> found;
    WaitUntil(
        [&] {
            for (WindowId window : session.topLevelWindows()) {
                if (!session.isViewable(window) || session.titleOf(window) != title)
                    continue;
                if (pid && session.processOf(window) != pid)
                    continue;
                found = window;
                return true;
            }
            return false;
        },
        timeout);
    if (!found)
        return std::nullopt;
    return GameWindow(session, *found);
}

ScreenRect GameWindow::clientRect() const
{
    const std::optional<ScreenRect> rect = session_.screenRectOf(window_);
    if (!rect)
        throw std::runtime_error("the game window is gone");
    return *rect;
}

RgbImage GameWindow::capture(const ClientRect& part) const
{
    const ScreenRect client = clientRect();
    return session_.capture({client.x + part.x, client.y + part.y, part.width, part.height});
}

BoardView GameWindow::readBoard() const { return BoardReader::read(capture(PlayArea)); }

RgbImage GameWindow::cellInside(int cell) const
{
    const int col = (cell - 1) % BoardView::Side, row = (cell - 1) / BoardView::Side;
    return capture({PlayArea.x + col * BoardReader::CellSize + 1, PlayArea.y + row * BoardReader::CellSize + 1,
                    BoardReader::Inside, BoardReader::Inside});
}

void GameWindow::click(int x, int y) const
{
    const ScreenRect client = clientRect();
    input_.click(client.x + x, client.y + y);
}

void GameWindow::moveTo(int x, int y) const
{
    const ScreenRect client = clientRect();
    input_.moveTo(client.x + x, client.y + y);
}

void GameWindow::clickCell(int cell) const
{
    const int col = (cell - 1) % BoardView::Side, row = (cell - 1) / BoardView::Side;
    click(PlayArea.x + col * BoardReader::CellSize + BoardReader::CellSize / 2,
          PlayArea.y + row * BoardReader::CellSize + BoardReader::CellSize / 2);
}

GameWindow::SideKind GameWindow::kindOf(const ScreenRect& side)
{
    if (side.height >= 400)
        return SideKind::Tall;
    if (side.height >= 250)
        return SideKind::NameEntry;
    return SideKind::Short;
}

std::optional<ScreenRect> GameWindow::sideWindow() const
{
    const std::optional<long> owner = pid();
    std::optional<ScreenRect> found;
    for (WindowId window : session_.topLevelWindows()) {
        if (window == window_ || !session_.isViewable(window) || session_.processOf(window) != owner)
            continue;
        if (auto rect = session_.screenRectOf(window); rect && rect->width > 1 && rect->height > 1)
            found = rect;
    }
    return found;
}

std::optional<ScreenRect> GameWindow::waitForSideWindow(Milliseconds timeout) const
{
    std::optional<ScreenRect> found;
    WaitUntil([&] { return (found = sideWindow()).has_value(); }, timeout);
    return found;
}

bool GameWindow::waitForNoSideWindow(Milliseconds timeout) const
{
    return WaitUntil([&] { return !sideWindow(); }, timeout);
}

void GameWindow::clickInSide(const ScreenRect& side, const ClientRect& part) const
{
    const int frame = (side.width - SidePictureWidth) / 2;
    input_.click(side.x + frame + part.x + part.width / 2, side.y + frame + part.y + part.height / 2);
}

bool GameWindow::waitUntilIdle(Milliseconds timeout) const
{
    // Pointer moves wait in the queue behind the input sent before them,
    // so the button lights up only once that input has been dealt with.
    moveTo(HallOfFameButton.x + HallOfFameButton.width / 2, HallOfFameButton.y + HallOfFameButton.height / 2);
    const bool idle = WaitUntil([&] { return isLit(HallOfFameButton) || sideWindow().has_value(); }, timeout);
    // Back to the window's own surface: the next wait starts from an unlit button.
    moveTo(RestX, RestY);
    if (idle && !sideWindow())
        WaitUntil([&] { return !isLit(HallOfFameButton) || sideWindow().has_value(); }, timeout);
    return idle;
}

bool GameWindow::isLit(const ClientRect& button) const
{
    // A lit button has red lettering; an unlit one has none.
    const RgbImage picture = capture(button);
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t p = picture.at(x, y);
            red += RedOf(p) >= 150 && GreenOf(p) < 110 && BlueOf(p) < 110;
        }
    return red >= LitRedPixels;
}

} // namespace quorble::xdrive
