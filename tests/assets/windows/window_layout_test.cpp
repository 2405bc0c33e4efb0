// The controls drawn over the window pictures must line up with them: the
// empty board exactly under the play area, the preview's grid under the
// preview, and black boxes a little larger than every label that has none
// of its own ground.

#include "picture_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorble::test {
namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Grid{96, 96, 96};
constexpr Rgb OddCell{33, 32, 33};

struct Rect {
    int left, top, width, height;
};

// Compares an area of the main window with what each of its pixels must be,
// given in the area's own coordinates; reports the first few that differ.
template <typename Expected>
int CountWrongPixels(const Rect& area, Expected expected)
{
    const PictureFile main = Asset("window_main.bmp");
    if (!main.loaded()) {
        ADD_FAILURE() << "window_main.bmp is missing";
        return -1;
    }
    int wrong = 0;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const Rgb actual = main.pixel(area.left + x, area.top + y);
            if (actual != expected(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") of the area is " << actual << ", expected "
                              << expected(x, y);
        }
    }
    return wrong;
}

TEST(MainWindowPicture, ShowsTheEmptyBoardExactlyUnderThePlayArea)
{
    EXPECT_EQ(CountWrongPixels({20, 61, 360, 360}, [](int x, int y) {
                  const int cell = (y / 40) * 9 + x / 40 + 1;
                  if (x % 40 == 0 || y % 40 == 0)
                      return Grid;
                  return cell % 2 == 1 ? OddCell : Black;
              }),
              0);
}

TEST(MainWindowPicture, ShowsThePreviewGridUnderThePreview)
{
    EXPECT_EQ(CountWrongPixels({401, 93, 120, 40}, [](int x, int y) {
                  return x == 0 || x == 40 || x == 80 || y == 0 ? Grid : Black;
              }),
              0);
}

struct LabelPlace {
    std::string picture;
    std::string label;
    Rect rect;
};

std::vector<LabelPlace> LabelPlaces()
{
    std::vector<LabelPlace> places{
        {"window_main.bmp", "score", {408, 186, 105, 19}},
        {"window_main.bmp", "best_name", {282, 458, 140, 14}},
        {"window_main.bmp", "best_score", {430, 455, 105, 19}},
    };
    for (int i = 1; i <= 10; ++i) {
        places.push_back({"window_hall_of_fame.bmp", "name" + std::to_string(i), {61, 96 + 25 * (i - 1), 140, 14}});
        places.push_back({"window_hall_of_fame.bmp", "score" + std::to_string(i), {207, 94 + 25 * (i - 1), 105, 19}});
    }
    return places;
}

class LabelBox : public testing::TestWithParam<LabelPlace> {};

// The label and a one-pixel ring around it must be black: the box is a
// little larger than the label, so no edge of it shows through the label.
// The ring's four corner pixels may fall on the box's rounded corners.
TEST_P(LabelBox, LiesWhollyOnABlackBoxLargerThanTheLabel)
{
    const LabelPlace& place = GetParam();
    const PictureFile picture = Asset(place.picture);
    ASSERT_TRUE(picture.loaded());
    const Rect& r = place.rect;
    const int left = r.left - 1, right = r.left + r.width, top = r.top - 1, bottom = r.top + r.height;
    int notBlack = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if ((x == left || x == right) && (y == top || y == bottom))
                continue;
            else if (picture.pixel(x, y) != Black && ++notBlack <= 3)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << picture.pixel(x, y);
    EXPECT_EQ(notBlack, 0);
}

INSTANTIATE_TEST_SUITE_P(AllLabels, LabelBox, testing::ValuesIn(LabelPlaces()),
                         [](const testing::TestParamInfo<LabelPlace>& info) {
                             const std::string& p = info.param.picture;
                             return p.substr(7, p.find('.') - 7) + "_" + info.param.label;
                         });

class HallOfFameDisc : public testing::TestWithParam<int> {};

// Every place, the first three too, is numbered on a green disc: inside the
// disc no pixel leans to red or gold, and most are plainly green (the rest
// are the white number, its outline and the gloss).
TEST_P(HallOfFameDisc, IsGreen)
{
    const PictureFile picture = Asset("window_hall_of_fame.bmp");
    ASSERT_TRUE(picture.loaded());
    const int place = GetParam();
    const double centreX = 36, centreY = 103.5 + 25 * (place - 1);
    const int radius = 8; // inside the disc's rim of 10
    int inside = 0, green = 0, warm = 0;
    for (int y = static_cast<int>(centreY) - radius; y <= centreY + radius; ++y)
        for (int x = static_cast<int>(centreX) - radius; x <= centreX + radius; ++x) {
            const double dx = x + 0.5 - centreX, dy = y + 0.5 - centreY;
            if (dx * dx + dy * dy > radius * radius)
                continue;
            const Rgb c = picture.pixel(x, y);
            ++inside;
            green += c.g > c.r + 40 && c.g > c.b + 40;
            warm += c.r > c.g;
        }
    EXPECT_EQ(warm, 0);
    EXPECT_GT(green, inside / 2);
}

INSTANTIATE_TEST_SUITE_P(AllPlaces, HallOfFameDisc, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& info) { return "place" + std::to_string(info.param); });

} // namespace
} // namespace quorble::test
