#include "dialog_fixture.h"

#include "assets/assets.h"
#include "dialogs/side_window_designs.h"
#include "platform/bmp.h"

namespace quorble {
namespace {

using testing::RecordingWindow;

// Where each side window opens for a given main window: half of each size
// difference, truncated toward zero, right of and below the main window's
// corner.
struct CentreCase {
    const char* window;
    int mainLeft, mainTop, mainWidth, mainHeight;
    int left, top;
};

void PrintTo(const CentreCase& c, std::ostream* os)
{
    *os << c.window << " over a main window at (" << c.mainLeft << ", " << c.mainTop << ") " << c.mainWidth << " x "
        << c.mainHeight;
}

class CentringTest : public DialogTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(CentringTest, OpensCentredOverTheMainWindow)
{
    const CentreCase& c = GetParam();
    main_.SetLeft(c.mainLeft);
    main_.SetTop(c.mainTop);
    main_.SetWidth(c.mainWidth);
    main_.SetHeight(c.mainHeight);
    int left = 0, top = 0, opened = 0;
    WhenOpened(c.window, [&](RecordingWindow& window) {
        left = window.Left();
        top = window.Top();
        ++opened;
    });
    Open(c.window);
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(top, c.top);
}

INSTANTIATE_TEST_SUITE_P(
    EverySideWindow, CentringTest,
    ::testing::Values(CentreCase{SideWindows::GameOver, 100, 80, 546, 510, 207, 218},
                      CentreCase{SideWindows::QuitConfirm, 100, 80, 546, 510, 207, 218},
                      CentreCase{SideWindows::Instructions, 100, 80, 546, 510, 207, 132},
                      CentreCase{SideWindows::NameEntry, 100, 80, 546, 510, 207, 203},
                      CentreCase{SideWindows::HallOfFame, 100, 80, 546, 510, 207, 131},
                      // Partly off screen stays partly off screen.
                      CentreCase{SideWindows::HallOfFame, -200, 80, 546, 510, -93, 131},
                      CentreCase{SideWindows::QuitConfirm, -200, 80, 546, 510, -93, 218},
                      // A main window smaller than the side window: the
                      // negative halves are truncated toward zero (-15.5 gives
                      // -15, -16.5 gives -16), not rounded down.
                      CentreCase{SideWindows::GameOver, 100, 80, 300, 200, 85, 64},
                      CentreCase{SideWindows::HallOfFame, 100, 80, 300, 200, 85, -24}));

PictureHandle EmbeddedPicture(const std::string& name)
{
    PictureHandle picture = LoadPicture(assets::Find(name));
    EXPECT_TRUE(picture) << name << " is not an embedded picture";
    return picture;
}

// Each design's outer size leaves its margin around its picture: six pixels
// in width, four to six in height; and every button's pictures exist.
TEST(SideWindowDesigns, FitTheirPicturesAndFindTheirButtonPictures)
{
    struct Expected {
        WindowDesign design;
        const char* name;
        int outerWidth, outerHeight;
    };
    const Expected windows[] = {
        {HallOfFameWindowDesign(), "HallOfFameWindow", 331, 408},
        {NameEntryWindowDesign(), "NameEntryWindow", 331, 263},
        {GameOverWindowDesign(), "GameOverWindow", 331, 233},
        {QuitConfirmWindowDesign(), "QuitConfirmWindow", 331, 233},
        {InstructionsWindowDesign(), "InstructionsWindow", 331, 406},
    };
    for (const Expected& w : windows) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(w.design.name, w.name);
        EXPECT_FALSE(w.design.titleBar);
        EXPECT_EQ(w.design.outerWidth, w.outerWidth);
        EXPECT_EQ(w.design.outerHeight, w.outerHeight);
        PictureHandle background = EmbeddedPicture(w.design.background);
        ASSERT_TRUE(background);
        EXPECT_EQ(w.design.outerWidth - background->width, 6);
        EXPECT_GE(w.design.outerHeight - background->height, 4);
        EXPECT_LE(w.design.outerHeight - background->height, 6);
        for (const ControlDesign& control : w.design.controls) {
            EXPECT_LE(control.left + control.width, background->width) << control.name;
            EXPECT_LE(control.top + control.height, background->height) << control.name;
            if (control.kind == ControlKind::ImageButton) {
                EXPECT_TRUE(EmbeddedPicture(control.picture)) << control.name;
                EXPECT_TRUE(EmbeddedPicture(control.litPicture)) << control.name;
            }
        }
    }
}

// The score labels have no ground of their own: the picture's black boxes
// must lie under all twenty labels.
TEST(SideWindowDesigns, HallOfFameLabelsLieWhollyOnBlackBoxes)
{
    const WindowDesign design = HallOfFameWindowDesign();
    PictureHandle picture = EmbeddedPicture(design.background);
    ASSERT_TRUE(picture);
    int labels = 0;
    for (const ControlDesign& control : design.controls) {
        if (control.kind != ControlKind::Label)
            continue;
        ++labels;
        int notBlack = 0;
        for (int y = control.top; y < control.top + control.height; ++y)
            for (int x = control.left; x < control.left + control.width; ++x)
                notBlack += picture->at(x, y) == MakeColor(0, 0, 0) ? 0 : 1;
        EXPECT_EQ(notBlack, 0) << control.name;
    }
    EXPECT_EQ(labels, 20);
}

} // namespace
} // namespace quorble
