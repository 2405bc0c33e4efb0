/*
 * Shows the hall of fame as a side window whose created event centres it and fills its labels from
 * the game's high-score table. Labels are found by tag, not by name, so the design only has to
 * give each label the right tag.
 */
#include "dialogs/hall_of_fame.h"

#include "dialogs/side_window_designs.h"
#include "dialogs/side_windows.h"
#include "platform/runtime_error.h"
#include "screen/score_display.h"

#include <string>

namespace quorble {

namespace {

// The name of the label that carries `tag`.
std::string LabelTagged(const Window& window, int tag)
{
    const std::optional<FoundControl> found = window.FindControlByTag(tag);
    // A tag that matches no control and a tag on a control that is not a Label both lead to the
    // run-time error.
    if (!found || found->kind != ControlKind::Label)
        ReportRuntimeError(RuntimeErrorCode::WrongType,
                           window.Name() + ": tag " + std::to_string(tag) + " is not a label");
    return found->name;
}

} // namespace

void ShowHallOfFameWindow(Game& game)
{
    ShowSideWindow(game, HallOfFameWindowDesign(), game.state.fameHoverPlayed, [&game](Window& window) {
        // The labels are filled from the created event, once the window's controls exist.
        window.OnCreated([&game, &window] { FillHallOfFame(game, window); });
        CloseOnClick(game, window, {SideControls::CloseButton});
    });
}

void FillHallOfFame(Game& game, Window& window)
{
    CentreOnMainWindow(game, window);
    const HighScoreTable& table = game.state.highScores;
    // The table is indexed from 1. Place 3 writes its name to the label tagged 3 and its score to
    // the label tagged 13.
    for (int place = 1; place <= HighScoreCount; ++place) {
        window.SetCaption(LabelTagged(window, place), EntryName(table[place]));
        ShowSpacedScore(EntryScore(table[place]), window, LabelTagged(window, HallOfFameScoreTagOffset + place));
    }
}

} // namespace quorble
