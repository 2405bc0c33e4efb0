#include "dialogs/game_over.h"

#include "assets/sound_clips.h"
#include "dialogs/hall_of_fame.h"
#include "dialogs/side_window_designs.h"
#include "dialogs/side_windows.h"
#include "platform/gbk.h"
#include "scores/high_score_table.h"
#include "scores/score_file.h"
#include "scores/score_text.h"
#include "screen/main_window_design.h"
#include "screen/new_game.h"

namespace quorble {

namespace {

void SetPlayerName(GameState& state, const std::string& name) { state.playerName = name; }

// Both buttons of the name entry accept what the box holds; an empty box
// gives the default name, anything else is kept exactly as typed.
void AcceptPlayerName(Game& game, Window& window)
{
    game.platform.PlaySoundData(assets::Sounds().clickSound);
    const std::string typed = window.Text(SideControls::NameBox);
    SetPlayerName(game.state, typed.empty() ? Utf8ToGbk(DefaultPlayerName) : typed);
    game.platform.CloseWindow(window);
}

void AskForPlayerName(Game& game)
{
    ShowSideWindow(game, NameEntryWindowDesign(), game.state.nameHoverPlayed, [&game](Window& window) {
        CentreWhenCreated(game, window);
        for (const char* button : {SideControls::OkButton, SideControls::CloseButton})
            window.OnClicked(button, [&game, &window] { AcceptPlayerName(game, window); });
    });
}

// The record stays in memory for the rest of the run either way; a player
// whose record did not reach the disk is told where and why.
void TellRecordNotSaved(Game& game, const std::string& reason)
{
    const std::string notice = reason + "\nThe new record is kept only until the game is closed.";
    game.platform.ShowNotice(*game.mainWindow, Utf8ToGbk(notice));
}

// Saves the table, unless the file could not be read at start-up (what it
// holds is unknown, and writing over it could lose the player's records) or
// the program does not know its own folder, where the file belongs.
void SaveRecord(Game& game)
{
    const std::string& path = game.state.scoreFilePath;
    if (!game.programDir) {
        TellRecordNotSaved(game, "The game cannot tell which folder it was started from, where its hall of fame "
                                 "is kept, so the hall of fame is not saved.");
        return;
    }
    if (game.keepScoreFile) {
        TellRecordNotSaved(game, "The hall of fame " + path +
                                     " could not be read when the game started, so it is left as it is.");
        return;
    }
    const SaveOutcome outcome = SaveHighScores(game.state.highScores, path);
    if (!outcome.saved)
        TellRecordNotSaved(game, outcome.reason);
}

// The name is asked for while the fanfare plays. A window closed without
// either button keeps the name accepted last (none before the first).
void EnterRecord(Game& game, int place)
{
    GameState& state = game.state;
    game.platform.PlaySoundData(assets::Sounds().recordSound);
    AskForPlayerName(game);
    InsertRecord(state.highScores, place, MakeEntry(state.score, state.playerName.value_or("")));
    SaveRecord(game);
    ShowHallOfFameWindow(game);
}

void ShowGameOverWindow(Game& game)
{
    game.platform.PlaySoundData(assets::Sounds().gameOverSound);
    ShowSideWindow(game, GameOverWindowDesign(), game.state.overHoverPlayed, [&game](Window& window) {
        CentreWhenCreated(game, window);
        CloseOnClick(game, window, {SideControls::OkButton, SideControls::CloseButton});
    });
}

} // namespace

void GameOver(Game& game)
{
    GameState& state = game.state;
    // No game is under way from here on, so the new game below starts silently.
    state.nextBalls.clear();
    game.mainWindow->SetInterval(MainControls::SelectionTimer, 0);
    const int place = FindRecordPlace(state.highScores, PadScore(state.score));
    if (place > 0)
        EnterRecord(game, place);
    else
        ShowGameOverWindow(game);
    NewGame(game);
}

} // namespace quorble
