// Button pictures are opaque rectangles drawn over the window pictures:
// their corners must match the window around them wherever they are placed,
// and the lit picture must be told from the normal one by its red.

#include "picture_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorble::test {
namespace {

// A picture drawn over a window at a place, showing width x height of it
// (the round buttons' pictures are one pixel larger than the button).
struct Placement {
    // File names relative to the asset directory, loaded through Asset.
    std::string picture;
    std::string window;
    // Window coordinates of the picture's top-left pixel, and the size of the area whose corners
    // are compared.
    int x, y, width, height;
};

// Expands each button placement into one case per look, then adds the link picture: 14 * 2 + 1 =
// 29 placements.
std::vector<Placement> Placements()
{
    struct Button {
        std::string name, window;
        int x, y, width, height;
    };
    // The round minimise and close buttons are listed at 25x25, so their corners are checked
    // inside the larger picture.
    const Button buttons[] = {
        {"new_game", "main", 410, 308, 85, 25},
        {"hall_of_fame", "main", 409, 349, 68, 26},
        {"instructions", "main", 409, 391, 85, 25},
        {"minimise", "main", 482, 5, 25, 25},
        {"close", "main", 512, 5, 25, 25},
        {"close", "hall_of_fame", 294, 5, 25, 25},
        {"close", "name_entry", 294, 6, 25, 25},
        {"close", "game_over", 294, 6, 25, 25},
        {"close", "quit_confirm", 294, 6, 25, 25},
        {"close", "instructions", 294, 5, 25, 25},
        {"ok", "name_entry", 219, 175, 47, 25},
        {"ok", "game_over", 212, 155, 47, 25},
        {"ok", "quit_confirm", 99, 133, 47, 25},
        {"cancel", "quit_confirm", 169, 134, 47, 25},
    };
    std::vector<Placement> out;
    for (const Button& b : buttons)
        for (const char* look : {"normal", "lit"})
            out.push_back({"button_" + b.name + "_" + look + ".bmp", "window_" + b.window + ".bmp", b.x, b.y,
                           b.width, b.height});
    out.push_back({"link_picture.bmp", "window_main.bmp", 8, 447, 182, 35});
    return out;
}

class PicturePlacement : public testing::TestWithParam<Placement> {};

TEST_P(PicturePlacement, CornersMatchTheWindowAround)
{
    const Placement& p = GetParam();
    const PictureFile picture = Asset(p.picture);
    const PictureFile window = Asset(p.window);
    ASSERT_TRUE(picture.loaded() && window.loaded());
    // Only the four corner pixels of the shown area are compared. For close at (512, 5), size 25,
    // picture (24, 24) must equal window (536, 29).
    for (const auto& [cx, cy] : {std::pair{0, 0}, {p.width - 1, 0}, {0, p.height - 1}, {p.width - 1, p.height - 1}})
        EXPECT_EQ(picture.pixel(cx, cy), window.pixel(p.x + cx, p.y + cy)) << "corner (" << cx << ", " << cy << ")";
}

// Names look like button_close_lit_on_window_main. Each button and window pair appears once in the
// list, so the names stay unique.
INSTANTIATE_TEST_SUITE_P(AllPlacements, PicturePlacement, testing::ValuesIn(Placements()),
                         [](const testing::TestParamInfo<Placement>& info) {
                             const auto stem = [](const std::string& f) { return f.substr(0, f.find('.')); };
                             return stem(info.param.picture) + "_on_" + stem(info.param.window);
                         });

// A pixel can never be both colours: green needs g > 140 while red needs g < 110.
bool IsGreen(const Rgb& c) { return c.g > 140 && c.r < 130 && c.b < 130; }
bool IsRed(const Rgb& c) { return c.r > 180 && c.g < 110 && c.b < 110; }

struct Colours {
    int green = 0, red = 0;
};

// Counts over the whole picture. Each bool adds 0 or 1.
Colours CountColours(const PictureFile& file)
{
    Colours count;
    for (int y = 0; y < file.height(); ++y)
        for (int x = 0; x < file.width(); ++x) {
            count.green += IsGreen(file.pixel(x, y));
            count.red += IsRed(file.pixel(x, y));
        }
    return count;
}

class ButtonLooks : public testing::TestWithParam<std::string> {};

TEST_P(ButtonLooks, NormalIsGreenAndLitIsRed)
{
    const PictureFile normal = Asset("button_" + GetParam() + "_normal.bmp");
    const PictureFile lit = Asset("button_" + GetParam() + "_lit.bmp");
    ASSERT_TRUE(normal.loaded() && lit.loaded());
    const Colours n = CountColours(normal);
    const Colours l = CountColours(lit);
    // Each look needs at least 10 pixels of its own colour and none of the other's, so red alone
    // tells the lit picture from the normal one.
    EXPECT_GE(n.green, 10);
    EXPECT_EQ(n.red, 0);
    EXPECT_GE(l.red, 10);
    EXPECT_EQ(l.green, 0);
}

// Each name is expanded to button_<name>_normal.bmp and button_<name>_lit.bmp.
INSTANTIATE_TEST_SUITE_P(AllButtons, ButtonLooks,
                         testing::Values("new_game", "hall_of_fame", "instructions", "minimise", "close", "ok",
                                         "cancel"));

} // namespace
} // namespace quorble::test
