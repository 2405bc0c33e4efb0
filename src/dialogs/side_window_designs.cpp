/*
 * Builds the WindowDesign of each side window. SideWindow sets the shared frame: no title bar, a
 * placeholder position, the outer size and the background picture. Each design then adds its
 * controls. The hall of fame gets one name label and one score label per place, and every design
 * ends with the close button at x 294.
 */
#include "dialogs/side_window_designs.h"

#include "platform/color.h"
#include "scores/high_score_table.h"
#include "screen/main_window_design.h"

#include <string>

namespace quorble {

namespace {

// Dark enough to read on the light yellow-green of the bottom band.
constexpr Color NoteGreen = MakeColor(24, 72, 24);

constexpr int NameLabelLeft = 61, NameLabelTop = 96;
constexpr int ScoreLabelLeft = 207, ScoreLabelTop = 94;
// Rows are 25 apart, so the tenth name label's top is 96 + 25 × 9 = 321. The score labels sit two
// pixels higher than the names.
constexpr int HallOfFameRowStep = 25;

// A side window without controls yet. The outer size is a few pixels larger
// than the picture; the platform draws a thin frame in that margin.
WindowDesign SideWindow(const char* name, int outerWidth, int outerHeight, const char* picture)
{
    WindowDesign w;
    w.name = name;
    w.left = 50;
    w.top = 50;
    w.outerWidth = outerWidth;
    w.outerHeight = outerHeight;
    w.titleBar = false;
    w.background = picture;
    return w;
}

// pictures: "close", "ok" or "cancel".
ControlDesign Button(const char* name, int left, int top, const char* pictures)
{
    // Only "close" gives the 25 by 25 round button; any other picture name gives the 47 by 25
    // lettered button.
    const bool round = std::string(pictures) == "close";
    return ImageButton(name, left, top, round ? 25 : 47, 25, pictures);
}

ControlDesign CloseButton(int top) { return Button(SideControls::CloseButton, 294, top, "close"); }

ControlDesign HallOfFameNameLabel(int place)
{
    // The label's tag is the place itself, which is how FillHallOfFame finds it.
    ControlDesign c = NameLabel("标签荣誉榜高分名" + std::to_string(place), NameLabelLeft,
                                NameLabelTop + HallOfFameRowStep * (place - 1), place);
    c.caption = DefaultPlayerName;
    return c;
}

ControlDesign HallOfFameScoreLabel(int place)
{
    // The tag is offset by HallOfFameScoreTagOffset, so place 4's score label is tagged 14.
    return ScoreLabel("标签荣誉榜最高分" + std::to_string(place), ScoreLabelLeft,
                      ScoreLabelTop + HallOfFameRowStep * (place - 1), HallOfFameScoreTagOffset + place);
}

} // namespace

WindowDesign HallOfFameWindowDesign()
{
    WindowDesign w = SideWindow(SideWindows::HallOfFame, 331, 408, "window_hall_of_fame.bmp");
    // All ten name labels come first, then all ten score labels, then the close button.
    for (int place = 1; place <= HighScoreCount; ++place)
        w.controls.push_back(HallOfFameNameLabel(place));
    for (int place = 1; place <= HighScoreCount; ++place)
        w.controls.push_back(HallOfFameScoreLabel(place));
    w.controls.push_back(CloseButton(5));
    return w;
}

WindowDesign NameEntryWindowDesign()
{
    WindowDesign w = SideWindow(SideWindows::NameEntry, 331, 263, "window_name_entry.bmp");
    ControlDesign nameBox = ControlDesign::Placed(SideControls::NameBox, ControlKind::EditBox, 52, 178, 147, 20);
    nameBox.caption = DefaultPlayerName;
    nameBox.font = NameFont();
    // This overrides only the weight that NameFont gives, keeping the rest of the name font.
    nameBox.font.weight = 400; // the families of the names, in normal weight
    w.controls = {
        nameBox,
        Button(SideControls::OkButton, 219, 175, "ok"),
        CloseButton(6),
    };
    return w;
}

WindowDesign GameOverWindowDesign()
{
    WindowDesign w = SideWindow(SideWindows::GameOver, 331, 233, "window_game_over.bmp");
    w.controls = {
        Button(SideControls::OkButton, 212, 155, "ok"),
        CloseButton(6),
    };
    return w;
}

WindowDesign QuitConfirmWindowDesign()
{
    WindowDesign w = SideWindow(SideWindows::QuitConfirm, 331, 233, "window_quit_confirm.bmp");
    w.controls = {
        Button(SideControls::OkButton, 99, 133, "ok"),
        Button(SideControls::CancelButton, 169, 134, "cancel"),
        CloseButton(6),
    };
    return w;
}

WindowDesign InstructionsWindowDesign()
{
    WindowDesign w = SideWindow(SideWindows::Instructions, 331, 406, "window_instructions.bmp");
    // The label is transparent so the bottom band shows through. Its box runs from 362 to 398,
    // inside the 406-pixel window.
    ControlDesign note = ControlDesign::Placed(SideControls::InstructionsNote, ControlKind::TransparentLabel, 8, 362, 176, 36);
    note.caption = InstructionsNoteText;
    note.font = FontDesign{}; // the platform's default font
    note.textColor = NoteGreen;
    w.controls = {
        note,
        CloseButton(5),
    };
    return w;
}

} // namespace quorble
