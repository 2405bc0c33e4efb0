// quorble-xdrive: drives a running Quorble (or any window) through the X
// server named by $DISPLAY, as a person at the screen would, for tests and
// measuring scripts. Run without arguments for the list of commands.

#include "board_reader.h"
#include "game_player.h"
#include "game_window.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace quorble::xdrive;

namespace {

const char* Usage = R"(usage: quorble-xdrive [--pid PID] [--title TITLE] [--timeout MS] COMMAND [ARGS]

Finds the shown window titled TITLE ("Quorble" by default; of process PID
if given) and:
  wait-window              prints its inside on screen: X Y WIDTH HEIGHT
  board                    prints the board read off the screen, 9 lines
                           ('.' empty, 1 white ball, 2..8 the colours)
  click X Y                clicks a point of the window (its own pixels)
  click-cell CELL          clicks cell 1..81 of the board
  type TEXT                types printable ASCII
  keys COMBO               presses keys together, e.g. ctrl+a, Return
  wait-side                waits for a side window; prints X Y WIDTH HEIGHT
  wait-no-side             waits until no side window is shown
  click-side X Y           clicks a point of the side window's picture
  idle                     waits until the game has dealt with all input
  select                   clicks a random ball; prints its cell
  play-game NAME           plays to the end of the game, enters NAME if
                           it is a record and closes the last side window;
                           prints "record MOVES" or "no-record MOVES"
  tick-interval CELL SECS  watches a cell for SECS seconds; prints the mean
                           time in ms between two changes, and their count
  launch [--painted board|pixel:X,Y,RRGGBB] -- PROGRAM [ARGS]
                           starts PROGRAM and prints "PID PAINTED MAPPED"
                           once its window is shown and painted (for
                           "board": the board shows its balls): the ms from
                           the start to the painted and to the mapped window
)";

// Defaults when no option is given: any process, the game's own title, and a ten-second wait.
struct Options {
    std::optional<long> pid;
    std::string title = GameWindow::Title;
    Milliseconds timeout{10000};
};

// stoi throws on missing digits or values beyond int; the used-length check also rejects trailing
// text, so "12px" fails rather than giving 12.
int ToInt(const std::string& text)
{
    size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used != text.size())
        throw std::invalid_argument("not a whole number: " + text);
    return value;
}

GameWindow FindWindow(const XSession& session, const Options& options)
{
    // Waits up to the timeout for a shown window with this title, limited to the process when a
    // pid is set.
    std::optional<GameWindow> window = GameWindow::waitFor(session, options.pid, options.timeout, options.title);
    if (!window)
        throw std::runtime_error("no window titled \"" + options.title + "\" is shown");
    return *window;
}

void PrintRect(const ScreenRect& rect)
{
    std::cout << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height << '\n';
}

ScreenRect RequireSide(const GameWindow& window, Milliseconds timeout)
{
    std::optional<ScreenRect> side = window.waitForSideWindow(timeout);
    if (!side)
        throw std::runtime_error("no side window opened");
    return *side;
}

// Closes the windows at the end of a game: the name (when it is a record),
// then the hall of fame or the game-over window.
bool FinishGame(const GameWindow& window, ScreenRect side, const std::string& name, Milliseconds timeout)
{
    // A name-entry side window at game end is what marks the score as a record.
    const bool record = GameWindow::kindOf(side) == GameWindow::SideKind::NameEntry;
    if (record) {
        window.clickInSide(side, GameWindow::NameBox);
        // Selects any name already in the box so the typed name replaces it instead of being
        // appended.
        window.input().pressKeys("ctrl+a");
        window.input().typeText(name);
        window.clickInSide(side, GameWindow::NameOk);
        if (!WaitUntil(
                [&] {
                    auto now = window.sideWindow();
                    // The comma expression stores the tall window's rectangle in side as the
                    // predicate succeeds, so the close click below aims at the hall of fame, not
                    // the old name window.
                    return now && GameWindow::kindOf(*now) == GameWindow::SideKind::Tall && (side = *now, true);
                },
                timeout))
            throw std::runtime_error("the hall of fame did not open after the name");
        window.clickInSide(side, GameWindow::HallOfFameClose);
    } else {
        window.clickInSide(side, GameWindow::GameOverOk);
    }
    // Every path ends by waiting for all side windows to go, so the caller sees the game back in
    // its main view.
    if (!window.waitForNoSideWindow(timeout))
        throw std::runtime_error("the last side window did not close");
    return record;
}

// In board mode, painted means every cell is recognised and at least one ball shows. In pixel
// mode, "pixel:10,20,ff8000" reads x 10, y 20 and colour 0xFF8000, and the one captured pixel must
// equal it.
bool Painted(const GameWindow& window, const std::string& painted)
{
    if (painted == "board") {
        const BoardView board = window.readBoard();
        for (int cell = 1; cell <= BoardView::Cells; ++cell)
            if (board.at(cell) == Look::Unknown)
                return false;
        return !board.ballCells().empty();
    }
    int x = 0, y = 0;
    unsigned rgb = 0;
    if (std::sscanf(painted.c_str(), "pixel:%d,%d,%x", &x, &y, &rgb) != 3)
        throw std::invalid_argument("--painted takes board or pixel:X,Y,RRGGBB");
    return window.capture({x, y, 1, 1}).at(0, 0) == rgb;
}

int Launch(const XSession& session, Options options, std::vector<std::string> args)
{
    std::string painted = "board";
    // --painted is only recognised as the first launch argument, before the optional "--"
    // separator.
    if (args.size() >= 2 && args[0] == "--painted") {
        painted = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (!args.empty() && args[0] == "--")
        args.erase(args.begin());
    if (args.empty())
        throw std::invalid_argument("launch needs a program");
    // The clock starts before fork, so both reported times include process start-up and exec.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Our output is the answer a script waits for; the program's own
        // chatter goes where our errors go, and never holds that answer open.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        // The char pointers refer into the child's copy of args, which lives until execvp replaces
        // the process.
        std::vector<char*> raw;
        for (std::string& arg : args)
            raw.push_back(arg.data());
        raw.push_back(nullptr);
        execvp(raw[0], raw.data());
        // Exit status 127 marks a failed exec; _exit skips flushing stdio buffers inherited from
        // the parent, which would otherwise print twice.
        _exit(127);
    }
    // options is a local copy, so the pid narrows only this search to the new process's window.
    options.pid = pid;
    auto since = [start] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(); };
    const GameWindow window = FindWindow(session, options);
    // The mapped time is taken as soon as the window is found, before any painting check.
    const double mapped = since();
    // Polls every 2 ms instead of the default 10 ms so the painted time is measured more finely.
    if (!WaitUntil([&] { return Painted(window, painted); }, options.timeout, Milliseconds(2)))
        throw std::runtime_error("the window was never painted");
    // Output order is PID, then painted ms, then mapped ms.
    std::cout << pid << ' ' << since() << ' ' << mapped << '\n';
    return 0;
}

// Samples the cell roughly every 2 ms and records when it differs from the previous sample.
// Changes at 0, 100 and 200 ms give a span of 200 over 2 gaps and print "100 3"; time before the
// first change is not counted.
int TickInterval(const GameWindow& window, int cell, double seconds)
{
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> changes;
    RgbImage last = window.cellInside(cell);
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end) {
        std::this_thread::sleep_for(Milliseconds(2));
        RgbImage now = window.cellInside(cell);
        if (now != last)
            changes.push_back(Clock::now());
        last = std::move(now);
    }
    // Fewer than two changes leave no interval to average.
    if (changes.size() < 2)
        throw std::runtime_error("the cell hardly changed");
    const double span = std::chrono::duration<double, std::milli>(changes.back() - changes.front()).count();
    std::cout << span / static_cast<double>(changes.size() - 1) << ' ' << changes.size() << '\n';
    return 0;
}

int Run(std::vector<std::string> args)
{
    Options options;
    // Options are read only in name-value pairs; an unknown option, or one left without a value,
    // stops the loop and is taken as the command, which then prints usage.
    while (!args.empty() && args[0].starts_with("--") && args.size() >= 2) {
        if (args[0] == "--pid")
            options.pid = ToInt(args[1]);
        else if (args[0] == "--title")
            options.title = args[1];
        else if (args[0] == "--timeout")
            options.timeout = Milliseconds(ToInt(args[1]));
        else
            break;
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        std::cerr << Usage;
        // Exit code 2 means a usage error, apart from 1 for failures raised as exceptions.
        return 2;
    }
    const std::string command = args[0];
    args.erase(args.begin());
    // Each command takes an exact number of arguments; extra or missing ones throw.
    auto need = [&](size_t count) {
        if (args.size() != count)
            throw std::invalid_argument(command + " takes " + std::to_string(count) + " argument(s)");
    };
    // The display is opened only after option parsing, so a bare usage request needs no X server.
    XSession session;
    // launch is handled before FindWindow because its window does not exist until the program is
    // started.
    if (command == "launch")
        return Launch(session, options, args);
    const GameWindow window = FindWindow(session, options);
    if (command == "wait-window") {
        need(0);
        PrintRect(window.clientRect());
    } else if (command == "board") {
        need(0);
        std::cout << window.readBoard().text();
    } else if (command == "click") {
        need(2);
        window.click(ToInt(args[0]), ToInt(args[1]));
    } else if (command == "click-cell") {
        need(1);
        window.clickCell(ToInt(args[0]));
    } else if (command == "type") {
        need(1);
        window.input().typeText(args[0]);
    } else if (command == "keys") {
        need(1);
        window.input().pressKeys(args[0]);
    } else if (command == "wait-side") {
        need(0);
        PrintRect(RequireSide(window, options.timeout));
    } else if (command == "wait-no-side") {
        need(0);
        if (!window.waitForNoSideWindow(options.timeout))
            throw std::runtime_error("a side window is still shown");
    } else if (command == "click-side") {
        need(2);
        // The point is passed as a zero-sized rectangle in the side window's own coordinates.
        window.clickInSide(RequireSide(window, options.timeout), {ToInt(args[0]), ToInt(args[1]), 0, 0});
    } else if (command == "idle") {
        need(0);
        if (!window.waitUntilIdle(options.timeout))
            throw std::runtime_error("the game stayed busy");
    } else if (command == "select") {
        need(0);
        const std::vector<int> balls = window.readBoard().ballCells();
        if (balls.empty())
            throw std::runtime_error("no ball on the board");
        // Picks one ball cell at random; the modulo keeps the index inside the list.
        const int cell = balls[static_cast<size_t>(std::random_device{}() % balls.size())];
        window.clickCell(cell);
        std::cout << cell << '\n';
    } else if (command == "play-game") {
        need(1);
        GamePlayer player(window, std::random_device{}());
        // No side window back means the game had not ended when playToEnd stopped.
        const std::optional<ScreenRect> side = player.playToEnd(1000, true);
        if (!side)
            throw std::runtime_error("the game did not end");
        const bool record = FinishGame(window, *side, args[0], options.timeout);
        std::cout << (record ? "record " : "no-record ") << player.movesPlayed() << '\n';
    } else if (command == "tick-interval") {
        need(2);
        // TickInterval prints its own result and gives the exit code.
        return TickInterval(window, ToInt(args[0]), std::stod(args[1]));
    } else {
        std::cerr << Usage;
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Any exception from parsing, X or the game becomes a one-line message and exit code 1.
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "quorble-xdrive: " << error.what() << '\n';
        return 1;
    }
}
