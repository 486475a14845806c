/*
 * Checks the .wav clips among the audio assets for loudness and for clicks where they start, end
 * or repeat, and checks that a clip read in pieces equals the same clip read whole. Channels are
 * interleaved, so positions are counted in frames of one sample per channel.
 */
#include "engine/audio/WavFile.h"
#include "engine/base/Assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace fc {
namespace {

constexpr int kFullScale = 32768;

// The samples must not be empty. The negation happens in int, so a low of -32768 gives 32768
// instead of overflowing.
int Peak(const Waveform& sound)
{
    const auto [low, high] = std::ranges::minmax(sound.samples);
    return std::max<int>(-low, high);
}

/// The sharpest bend of the first channel within a range of frames; before frame 0 comes the clip's end.
int SharpestBend(const Waveform& sound, int firstFrame, int lastFrame)
{
    const auto frames = static_cast<int>(sound.samples.size()) / sound.channels;
    // Adding the frame count before taking the remainder lets frame -1 of 1000 read frame 999.
    const auto at = [&](int frame) { return sound.samples[(frame + frames) % frames * sound.channels]; };
    int sharpest = 0;
    for (int frame = firstFrame; frame <= lastFrame; ++frame)
        sharpest = std::max(sharpest, std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1)));
    return sharpest;
}

TEST(Clips, AreAudibleWithHeadroomAndNeverClick)
{
    const Assets assets;
    const std::vector<std::string> clips = assets.List("audio", ".wav");
    ASSERT_FALSE(clips.empty());
    for (const std::string& clip : clips) {
        SCOPED_TRACE(clip);
        const Waveform sound = WavFile(assets.Path(clip)).Read();
        EXPECT_GT(Peak(sound), kFullScale / 10);
        EXPECT_LT(Peak(sound), kFullScale * 2 / 3);

        if (sound.channels == 2 || clip.ends_with("_loop.wav")) {
            // The seam is no rougher than the sound around it.
            const int around = std::max(SharpestBend(sound, -200, -2), SharpestBend(sound, 1, 200));
            // The bends at frames -1 and 0 take in samples from both sides of the seam, while the
            // two ranges above start beside it without crossing it.
            EXPECT_LE(SharpestBend(sound, -1, 0), around);
        } else {
            EXPECT_LT(std::abs(sound.samples.front()), kFullScale / 500);
            EXPECT_LT(std::abs(sound.samples.back()), kFullScale / 500);
        }
    }
}

TEST(Clips, ReadInPiecesAreWholeAndStartAgain)
{
    WavFile music(Assets().Path("audio/meadow.wav"));
    const Waveform whole = music.Read();
    music.Rewind();

    std::vector<std::int16_t> joined;
    while (!music.AtEnd()) {
        const Waveform piece = music.Read(0.70001);
        ASSERT_EQ(piece.samples.size() % 2, 0u) << "left and right would change places";
        joined.insert(joined.end(), piece.samples.begin(), piece.samples.end());
    }
    EXPECT_TRUE(joined == whole.samples);
}

} // namespace
} // namespace fc
