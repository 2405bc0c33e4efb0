// The game's access to its embedded clips: every name gives the bytes of
// the generated file, the two aliases share their clip's bytes, and a group
// entry outside 1..6 stops the program.
#include <gtest/gtest.h>

#include <vector>

#include "assets/sound_clips.h"
#include "clip_table.h"
#include "platform/runtime_error.h"
#include "wav_reader.h"

namespace quorble::testing {
namespace {

using assets::Bytes;
using assets::Sounds;

ByteBuffer Copy(Bytes bytes) { return ByteBuffer(bytes.begin(), bytes.end()); }

TEST(SoundClips, EveryClipAndTheMusicAreTheGeneratedFiles)
{
    for (const ClipExpectation& clip : ExpectedClips())
        EXPECT_EQ(Copy(clip.embedded()), ReadFileBytes(AssetPath(clip.file))) << clip.name;
    EXPECT_EQ(Copy(Sounds().backgroundMusic), ReadFileBytes(AssetPath("music_background.mid")));
}

bool SameBytesInMemory(Bytes a, Bytes b) { return !a.empty() && a.data() == b.data() && a.size() == b.size(); }

TEST(SoundClips, AliasesShareTheirClipsBytes)
{
    EXPECT_TRUE(SameBytesInMemory(Sounds().gameOverSound, Sounds().blockedSound));
    EXPECT_TRUE(SameBytesInMemory(Sounds().farewellSound, Sounds().lineSounds.Entry(1)));
}

TEST(SoundClipsDeathTest, GroupEntryOutsideOneToSixIsARuntimeError)
{
    const struct {
        int entry;
        const char* report;
    } cases[] = {{0, "run-time error 4"}, {-1, "run-time error 4"}, {7, "run-time error 1"}};
    for (const auto& c : cases)
        EXPECT_EXIT(Sounds().selectSounds.Entry(c.entry), ::testing::ExitedWithCode(RuntimeErrorExitCode), c.report) << c.entry;
}

} // namespace
} // namespace quorble::testing
