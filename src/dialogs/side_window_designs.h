#pragma once
#include "platform/window_design.h"

namespace quorble {

// The five side windows, each a fixed picture with a few controls. They have
// no title bar: the outer size leaves a thin margin around the picture. The
// design position is only a start; every side window centres itself over the
// main window while it is created.

namespace SideWindows {
inline constexpr const char* HallOfFame = "HallOfFameWindow";
inline constexpr const char* NameEntry = "NameEntryWindow";
inline constexpr const char* GameOver = "GameOverWindow";
inline constexpr const char* QuitConfirm = "QuitConfirmWindow";
inline constexpr const char* Instructions = "InstructionsWindow";
} // namespace SideWindows

// The side windows' controls, by the names the designs give them.
namespace SideControls {
inline constexpr const char* CloseButton = "图形按钮关闭"; // every side window
inline constexpr const char* OkButton = "图形按钮确定";
inline constexpr const char* CancelButton = "图形按钮1";
inline constexpr const char* NameBox = "编辑框玩家名称";
inline constexpr const char* InstructionsNote = "透明标签1";
} // namespace SideControls

// The hall of fame's labels are found by tag: place i has its name in the
// label tagged i and its score in the label tagged HallOfFameScoreTagOffset + i.
inline constexpr int HallOfFameScoreTagOffset = 10;

// The name that the name box starts with, and the name a record gets when
// the box is left empty (UTF-8; the game stores it as GBK).
inline constexpr const char* DefaultPlayerName = "Velmora品牌";

// The two lines at the foot of the instructions.
inline constexpr const char* InstructionsNoteText = "Quorble version 1.0\nLine them up and have fun!";

WindowDesign HallOfFameWindowDesign();
WindowDesign NameEntryWindowDesign();
WindowDesign GameOverWindowDesign();
WindowDesign QuitConfirmWindowDesign();
WindowDesign InstructionsWindowDesign();

} // namespace quorble
