/*
 * Plays effects, a loop and music tracks, moves time on with RunFor or RunFrames, and reads
 * volume, pitch and play state back from the audio sources. The fixture puts the effect manager
 * and the music player under the scene root. Two listeners watch the sources start: the log keeps
 * the clip names in order, and `last` points at the newest source.
 */
#include "core/sound/BGMPlayer.h"
#include "core/sound/SFXLoop.h"
#include "core/sound/SFXManager.h"
#include "engine/base/Error.h"
#include "support/EngineTest.h"
#include "support/SoundLog.h"

#include <set>

namespace fc {
namespace {

using testing::ElementsAre;
using Use = SFXManager::Use;

class SoundTest : public EngineTest {
protected:
    /// -1 for a track that has stopped.
    float Heard(BGMType type) const
    {
        const AudioSource& source = music.GetSource(type);
        return source.IsPlaying() ? source.GetPlayback().volume : -1;
    }

    SFXManager& effects = engine.scene.Root().Add<SFXManager>();
    BGMPlayer& music = engine.scene.Root().Add<BGMPlayer>();
    SoundLog log{engine.audio};
    // Null until a first sound starts, so a test plays something before it follows the pointer.
    const AudioSource* last = nullptr;
    // Declared after `last`, so it is destroyed first and its handler never outlives the pointer
    // it writes.
    Subscription remembering =
        engine.audio.started.Connect([this](const AudioSource& source) { last = &source; });
};

TEST_F(SoundTest, AnEffectKeepsTheVolumeItStartedWithAndEndsEvenInAPause)
{
    SFXManager::Play("merge");
    // Bound now, because `last` moves on with the next sound.
    const AudioSource& first = *last;
    SFXManager::SetVolume(0.5f);
    SFXManager::PlaySound(Use::WorldSound,
                          {.Clip = "born", .PitchMin = 1.2f, .PitchMax = 1.4f, .Volume = 0.5f});

    EXPECT_EQ(first.GetPlayback().volume, 1);
    EXPECT_FALSE(first.GetPlayback().positional);
    // The clip's own 0.5 times the effect volume of 0.5.
    EXPECT_EQ(last->GetPlayback().volume, 0.25f);
    EXPECT_NEAR(last->GetPlayback().pitch, 1.3f, 0.1f);
    EXPECT_TRUE(last->GetPlayback().positional);

    // With game time stopped the effect still plays at 0.2 seconds and is over by 2.2, so its end
    // does not wait for the clock's scale.
    engine.clock.timeScale = 0;
    RunFor(0.2);
    EXPECT_TRUE(first.IsPlaying());
    RunFor(2);
    EXPECT_FALSE(first.IsPlaying());
}

TEST_F(SoundTest, AFullPoolCutsItsOldestSound)
{
    SFXManager::Play("win");
    const AudioSource* oldest = last;
    std::set<const AudioSource*> used;
    // Ends when a click lands on a source that is already in the set, which is the first reuse.
    while (used.insert(last).second) {
        // A frame between clicks keeps them from being merged into one sound.
        RunFrames();
        SFXManager::Play("click");
    }

    EXPECT_GT(used.size(), 4u);
    EXPECT_EQ(last, oldest);
    EXPECT_EQ(oldest->Clip()->name, "click");
}

TEST_F(SoundTest, ManyMergesInOneFrameSoundAsOne)
{
    for (const char* clip : {"merge", "born", "merge"})
        SFXManager::Play(clip);
    RunFrames();
    SFXManager::Play("merge");

    // The third call repeats "merge" within the frame and is dropped; the one a frame later is
    // heard.
    EXPECT_THAT(log.clips, ElementsAre("merge", "born", "merge"));
}

TEST_F(SoundTest, AnUnknownClipIsAnErrorThatNamesIt)
{
    EXPECT_THAT([] { SFXManager::Play("clack"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("clack")));
}

TEST_F(SoundTest, ALoopObeysTheEffectVolumeAndOutlastsAFadeThatWasCalledOff)
{
    SFXLoop& loop = engine.scene.Root().Add<SFXLoop>("coin_loop");
    SFXManager::SetVolume(0.25f);
    loop.Play();
    loop.FadeOut();
    RunFor(0.3);
    // Comes 0.3 seconds into the fade, which has to be cancelled: a fade left running would
    // silence the loop well within the next 3 seconds.
    loop.Play();
    RunFor(3);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_EQ(last->GetPlayback().volume, 0.25f);

    loop.FadeOut();
    RunFor(0.6);
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(SoundTest, TracksCrossFadeAndTheOneThatIsOnPlaysOn)
{
    music.SetVolume(0.8f);
    music.PlayBGM(BGMType::StartupView);
    RunFor(1.1);
    // Asking for the track that is already on must not start it again, so "meadow" stands only
    // once in the log below.
    music.PlayBGM(BGMType::StartupView);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Heard(BGMType::StartupView), 0.8f);

    music.PlayBGM(BGMType::BattleView);
    RunFor(0.5);
    // Half a second in, the old track is down to a quarter of 0.8 and the new one up to three
    // quarters.
    EXPECT_NEAR(Heard(BGMType::StartupView), 0.2f, 0.05f);
    EXPECT_NEAR(Heard(BGMType::BattleView), 0.6f, 0.05f);

    // The player's new volume wins over the one the fade set out for.
    music.SetVolume(0.1f);
    RunFor(0.6);
    EXPECT_EQ(Heard(BGMType::StartupView), -1);
    EXPECT_FLOAT_EQ(Heard(BGMType::BattleView), 0.1f);
    EXPECT_THAT(log.clips, ElementsAre("meadow", "muster"));
}

TEST_F(SoundTest, ATrackWaitsInSilenceAndStaysOffIfAnotherIsChosenMeanwhile)
{
    music.SetVolume(1);
    music.PlayBGM(BGMType::StartupView, 2);
    RunFor(1.9);
    // Zero, not -1: the source already runs during its delay, only silently.
    EXPECT_EQ(Heard(BGMType::StartupView), 0);
    RunFor(1.2);
    EXPECT_EQ(Heard(BGMType::StartupView), 1);

    music.PlayBGM(BGMType::StartBattle, 2);
    RunFor(1.5);
    music.PlayBGM(BGMType::BattleView);
    RunFor(0.9);
    // 2.4 seconds after the request the delay of 2 is over, yet the track stays silent because
    // another was chosen at 1.5.
    EXPECT_EQ(Heard(BGMType::StartBattle), 0);
    RunFor(2);
    EXPECT_EQ(Heard(BGMType::StartBattle), -1);
}

TEST_F(SoundTest, ATrackAskedForWhileItFadesOutComesBack)
{
    music.PlayBGM(BGMType::StartupView);
    RunFor(1.1);
    music.PlayBGM(BGMType::BattleView);
    RunFor(0.3);
    const float dip = Heard(BGMType::StartupView);

    music.PlayBGM(BGMType::StartupView);
    RunFrames(2);
    EXPECT_GE(Heard(BGMType::StartupView), dip);
    RunFor(2);
    EXPECT_EQ(Heard(BGMType::StartupView), 1);
    EXPECT_EQ(Heard(BGMType::BattleView), -1);
    // Two starts for three requests: the returning track goes on from its own source.
    EXPECT_THAT(log.clips, ElementsAre("meadow", "muster"));
}

} // namespace
} // namespace fc
