// Every window, button, link and pointer picture is a 32-bit BMP of its
// design size in the game's picture format.

#include "picture_file.h"

#include <gtest/gtest.h>

namespace quorble::test {
namespace {

// One picture's file name and the width and height it must have in pixels.
struct Expected {
    const char* name;
    int width, height;
};

// Each entry becomes one test instance. The round minimise and close pictures are 26x26, one pixel
// larger than their buttons.
const Expected Pictures[] = {
    {"window_main.bmp", 540, 485},
    {"window_hall_of_fame.bmp", 325, 402},
    {"window_name_entry.bmp", 325, 258},
    {"window_game_over.bmp", 325, 227},
    {"window_quit_confirm.bmp", 325, 227},
    {"window_instructions.bmp", 325, 402},
    {"button_new_game_normal.bmp", 85, 25},
    {"button_new_game_lit.bmp", 85, 25},
    {"button_hall_of_fame_normal.bmp", 68, 26},
    {"button_hall_of_fame_lit.bmp", 68, 26},
    {"button_instructions_normal.bmp", 85, 25},
    {"button_instructions_lit.bmp", 85, 25},
    {"button_minimise_normal.bmp", 26, 26},
    {"button_minimise_lit.bmp", 26, 26},
    {"button_close_normal.bmp", 26, 26},
    {"button_close_lit.bmp", 26, 26},
    {"button_ok_normal.bmp", 47, 25},
    {"button_ok_lit.bmp", 47, 25},
    {"button_cancel_normal.bmp", 47, 25},
    {"button_cancel_lit.bmp", 47, 25},
    {"link_picture.bmp", 182, 35},
    {"cursor_hand.bmp", 24, 24},
};

class WindowPictureFormat : public testing::TestWithParam<Expected> {};

TEST_P(WindowPictureFormat, IsA32BitBottomUpBmpOfItsSize)
{
    const Expected& e = GetParam();
    const PictureFile file = Asset(e.name);
    ASSERT_TRUE(file.loaded()) << e.name << " is missing";
    // Four bytes a pixel, and 32-bit rows never need row padding. For example, 85x25 gives 8500
    // bytes.
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(e.width * e.height * 4);
    // The 14-byte file header plus the 40-byte information header make 54. Exact equality rules
    // out a palette and trailing bytes. The ASSERT stops the test before later field reads could
    // go out of range.
    ASSERT_EQ(file.bytes().size(), 54 + pixelBytes) << "no palette, no trailing bytes";
    EXPECT_EQ(file.bytes()[0], 'B');
    EXPECT_EQ(file.bytes()[1], 'M');
    EXPECT_EQ(file.u32(2), 54 + pixelBytes) << "file size field";
    EXPECT_EQ(file.u32(6), 0u) << "reserved";
    EXPECT_EQ(file.u32(10), 54u) << "pixel data offset";
    EXPECT_EQ(file.u32(14), 40u) << "information header size";
    EXPECT_EQ(file.width(), e.width);
    EXPECT_EQ(file.height(), e.height) << "positive: rows stored bottom-up";
    EXPECT_EQ(file.u16(26), 1) << "planes";
    EXPECT_EQ(file.u16(28), 32) << "bits per pixel";
    EXPECT_EQ(file.u32(30), 0u) << "uncompressed";
    EXPECT_EQ(file.u32(34), pixelBytes) << "pixel data size";
    EXPECT_EQ(file.u32(46), 0u) << "no palette";

    // Walks every pixel through padding(), so the bottom-up row addressing is used for the whole
    // area.
    int nonZeroPadding = 0;
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x)
            nonZeroPadding += file.padding(x, y) != 0;
    EXPECT_EQ(nonZeroPadding, 0) << "the fourth byte of every pixel is 0, not alpha";
}

// The test name is the file name up to its first dot, e.g. button_ok_lit for button_ok_lit.bmp.
INSTANTIATE_TEST_SUITE_P(AllPictures, WindowPictureFormat, testing::ValuesIn(Pictures),
                         [](const testing::TestParamInfo<Expected>& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace quorble::test
