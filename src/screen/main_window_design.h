#pragma once
#include "platform/window_design.h"

namespace quorble {

// The main window's controls, by the names the window design gives them.
namespace MainControls {
inline constexpr const char* PlayArea = "画板游戏区";
inline constexpr const char* Preview = "画板后继球";
inline constexpr const char* Scratch = "画板动画缓冲";
inline constexpr const char* Score = "标签分数";
inline constexpr const char* BestScore = "标签最高分";
inline constexpr const char* BestName = "标签高分名";
inline constexpr const char* NewGameButton = "图形按钮开始游戏";
inline constexpr const char* HallOfFameButton = "图形按钮荣誉榜";
inline constexpr const char* InstructionsButton = "图形按钮游戏说明";
inline constexpr const char* MinimiseButton = "图形按钮最小化";
inline constexpr const char* CloseButton = "图形按钮关闭";
inline constexpr const char* LinkPicture = "图片框链接";
inline constexpr const char* Hyperlink = "超级链接框";
inline constexpr const char* SelectionTimer = "时钟选中动画";
} // namespace MainControls

// The client area that start-up gives the main window, the size of its
// background picture.
inline constexpr int MainClientWidth = 540;
inline constexpr int MainClientHeight = 485;

// Where the web-link picture leads.
inline constexpr const char* MakerWebAddress = "https://www.quorble.example/";

// The start window: title, size, background and its fourteen controls.
WindowDesign MainWindowDesign();

// Fonts shared by the designs: the score digits and the player names.
FontDesign ScoreFont();
FontDesign NameFont();

// Looks shared by the main window and the side windows.
// A score label: seven spaced yellow digits on the black box of the picture.
ControlDesign ScoreLabel(const std::string& name, int left, int top, int tag);
// A name label: white on black, 140 × 14.
ControlDesign NameLabel(const std::string& name, int left, int top, int tag);
// An image button lit while the pointer is over it; `pictures` names the
// pair button_<pictures>_normal.bmp and button_<pictures>_lit.bmp.
ControlDesign ImageButton(const std::string& name, int left, int top, int width, int height,
                          const std::string& pictures);

} // namespace quorble
