#include "dialog_fixture.h"

#include "dialogs/hall_of_fame.h"
#include "dialogs/side_window_designs.h"
#include "scores/high_score_table.h"
#include "screen/main_window_design.h"

namespace quorble {
namespace {

using testing::RecordingWindow;

struct Place {
    std::string name;
    std::string score;
    bool operator==(const Place&) const = default;
};

void PrintTo(const Place& p, std::ostream* os) { *os << '"' << p.name << "\" " << p.score; }

class HallOfFameTest : public DialogTest {
public:
    // The ten places as the hall of fame shows them when opened by its button.
    std::vector<Place> Shown()
    {
        std::vector<Place> shown;
        WhenOpened(SideWindows::HallOfFame, [&](RecordingWindow& window) {
            for (int i = 1; i <= 10; ++i)
                shown.push_back({window.Caption("标签荣誉榜高分名" + std::to_string(i)),
                                 window.Caption("标签荣誉榜最高分" + std::to_string(i))});
        });
        main_.Click(MainControls::HallOfFameButton);
        return shown;
    }
};

TEST_F(HallOfFameTest, ShowsTheDefaultTable)
{
    const std::vector<Place> expected = {
        {"Pellox", "0 0 0 0 8 7 0"}, {"Pellox", "0 0 0 0 6 4 0"}, {"Pellox", "0 0 0 0 5 0 0"},
        {"Pellox", "0 0 0 0 3 2 0"}, {"Pellox", "0 0 0 0 2 1 0"}, {"Pellox", "0 0 0 0 1 7 0"},
        {"Pellox", "0 0 0 0 1 3 5"}, {"Pellox", "0 0 0 0 1 0 0"}, {"Pellox", "0 0 0 0 0 5 5"},
        {"Pellox", "0 0 0 0 0 2 0"},
    };
    EXPECT_EQ(Shown(), expected);
    // Each opening is made afresh from the table.
    EXPECT_EQ(Shown(), expected);
}

TEST_F(HallOfFameTest, SplitsEachEntryAfterItsSeventhByte)
{
    HighScoreTable& table = game_.state.highScores;
    table[1] = "0001234";                 // a record stored while no name was known
    table[2] = "0000870" + Gbk("品牌 X"); // double-byte characters and a blank
    table[3] = "";                        // a score file of two lines
    table[4] = "12";
    table[5] = "0000870\t  ";
    const std::vector<Place> shown = Shown();
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0], (Place{"", "0 0 0 1 2 3 4"}));
    EXPECT_EQ(shown[1], (Place{Gbk("品牌 X"), "0 0 0 0 8 7 0"}));
    EXPECT_EQ(shown[2], (Place{"", "0 0 0 0 0 0 0"}));
    EXPECT_EQ(shown[3], (Place{"", "0 0 0 0 0 1 2"}));
    EXPECT_EQ(shown[4], (Place{"\t  ", "0 0 0 0 8 7 0"}));
}

using HallOfFameDeathTest = HallOfFameTest;

TEST_F(HallOfFameDeathTest, ATagThatIsNotALabelStopsTheProgramWithRunTimeError5)
{
    // A caption could be written into it, but it is not one of the labels.
    WindowDesign design = HallOfFameWindowDesign();
    for (ControlDesign& control : design.controls) {
        if (control.tag == 3)
            control.tag = 0;
    }
    ControlDesign stray;
    stray.name = "透明标签1";
    stray.kind = ControlKind::TransparentLabel;
    stray.tag = 3;
    design.controls.push_back(stray);
    EXPECT_EXIT(platform_.ShowWindowModal(design, main_,
                                          [this](Window& window) {
                                              window.OnCreated([this, &window] { FillHallOfFame(game_, window); });
                                          }),
                ::testing::ExitedWithCode(70), "run-time error 5");
}

} // namespace
} // namespace quorble
