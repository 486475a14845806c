/*
 * Starts the game in different ways, after a quit, a crash, a damaged save or a splash cut short,
 * and checks what state it comes up in. Tests that need other options or touched files destroy the
 * running player first and then build a new one on the same data folder. The later tests use the
 * started game to check parts set up at the start: the templates, the render scale and the tips.
 * The last one uses a bare engine, to see the launcher refuse an incomplete scene.
 */
#include "support/EngineTest.h"
#include "support/GameTest.h"

#include "app/Launcher.h"
#include "battle/BattleScene.h"
#include "battle/field/BattleZoneProp.h"
#include "battle/vfx/VFXObjectPool.h"
#include "core/shell/AppSettings.h"
#include "core/tips/GetSoldierTips.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"

#include <fstream>

namespace fc {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, TwoSplashesOfThreeSecondsLeadToTheStartScreen)
{
    // Needed although player is assigned again below: the right side of that assignment is built
    // first, so without the reset two games would be alive at once.
    player.reset();
    options.scene = kLoadingScene;
    player = std::make_unique<Player>(options, IVec2{1080, 2340});
    const Scene& scene = player->GetEngine().scene;
    EXPECT_LT(glm::distance(player->Find("CorvaneLogo").Size(), Vec2(360, 252.84f)), 0.01f);

    // Looks just before and just after each change. At 2.8 seconds the first splash is still up
    // and at 3.1 it is over; the second is still up at 5.9 in all and over at 6.2.
    for (const auto* name : {kLoadingScene, kInitScene}) {
        player->Wait(2.8);
        EXPECT_EQ(scene.Name(), name);
        player->Wait(0.3);
    }
    player->Wait(0.3);
    EXPECT_EQ(player->Get("state"), "Startup");
    EXPECT_FALSE(player->IsVisible("CorvaneLogo"));
}

TEST_F(StartUpTest, HoweverFarTheSplashHasLoadedTheGameGetsOneEmptyBattlefield)
{
    options.scene = kLoadingScene;
    // Cuts the splash short at once, shortly after it began and well into it, so that loading
    // ahead has got differently far.
    for (const double seconds : {0.0, 0.1, 1.0}) {
        player.reset();
        player = std::make_unique<Player>(options, IVec2{540, 960});
        Scene& scene = player->GetEngine().scene;
        player->Wait(seconds);
        scene.Load(kMainScene);
        player->Wait(0.5);

        EXPECT_EQ(player->Get("state"), "Startup");
        // Two zones would mean that the battlefield was built once by the splash and again by the
        // load.
        EXPECT_THAT(scene.Running<BattleZoneProp>(), testing::SizeIs(1));
        EXPECT_TRUE(scene.mainCamera->IsRunning());
        // Half a second has passed since the load, so an older effect would be left from before
        // it.
        VFXObjectPool::instance->ForEachEffect([](const Effect& effect) { EXPECT_LT(effect.age, 0.5f); });
    }
}

TEST_F(StartUpTest, ARearrangementAloneSurvivesAQuit)
{
    player->Tap("startBattle");
    player->Until("Battle");
    player->Wait(3);
    player->Drag("cell:2", "cell:30");
    const std::string moved = player->Get("soldiers");
    // Makes sure that the drag did move the group. Otherwise the comparison after the restart
    // would hold without proving anything.
    ASSERT_THAT(moved, testing::HasSubstr("\"slot\":30"));

    QuitAndRestart();
    EXPECT_EQ(player->Get("soldiers"), moved);
}

TEST_F(StartUpTest, NextStartFindsWhatWasWrittenOrFlushed)
{
    player->Wait(2);
    player->Set("coin", "111");
    // Time for the game to hand the change to the writer by itself, without a flush.
    player->Wait(1.1);
    // Written: the save's own thread has put it on the disk.
    player->GetEngine().files.WaitForAll();
    CrashAndRestart();
    EXPECT_EQ(player->Get("coin"), "111");

    // The clock stands still and no wait follows, so the value reaches the disk through the flush
    // at the quit.
    player->GetEngine().clock.timeScale = 0;
    player->Set("coin", "222");
    QuitAndRestart();
    EXPECT_EQ(player->Get("coin"), "222");
}

TEST_F(StartUpTest, TheWindowAfterADamagedStartSaysWhatCameBack)
{
    namespace fs = std::filesystem;
    const fs::path file = dataDir.Path() / "User/prefs.dat";
    const fs::path copy = dataDir.Path() / "User/prefs.last";
    // Reads the whole file, lets the caller damage the bytes in memory and writes them back in
    // place of the old ones.
    const auto rewrite = [](const fs::path& path, const std::function<void(std::string&)>& damage) {
        std::string bytes = ReadFile(path);
        damage(bytes);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    };
    // Each damage leaves less to go by. One flipped bit in the file makes the game fall back on
    // the copy with level 40. Without the copy, a file that lacks its last 16 bytes still gives
    // level 41. With both filled with zeros the game begins again at level 1.
    const struct {
        const char* kind;
        std::function<void()> damage;
        int level;
    } starts[] = {
        {"restored", [&] { rewrite(file, [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; }); }, 40},
        {"partial",
         [&] {
             fs::remove(copy);
             rewrite(file, [](std::string& bytes) { bytes.resize(bytes.size() - 16); });
         },
         41},
        {"lost",
         [&] {
             for (const fs::path& path : {file, copy})
                 rewrite(path, [](std::string& bytes) { std::ranges::fill(bytes, '\0'); });
         },
         1},
    };
    for (const auto& [kind, damage, level] : starts) {
        SCOPED_TRACE(kind);
        // Two separate writes, so that the file holds 41 and the copy the 40 before it. This is
        // how the level tells which of the two was read.
        for (const char* written : {"40", "41"}) {
            player->Set("level", written);
            player->Wait(1.1);
            player->GetEngine().files.WaitForAll();
        }
        // The game must be gone before its files are damaged, so that nothing it writes while
        // closing replaces the damage.
        player.reset();
        damage();
        Start();
        player->Wait(1);
        EXPECT_TRUE(player->IsOpen("UI/SaveRestored"));
        // The kind is also part of the text's key, so the window has to name the right one of the
        // three.
        EXPECT_TRUE(ShowsTip(fmt::format("save.{}Title", kind)));
        EXPECT_TRUE(ShowsTip(fmt::format("save.{}", kind)));
        EXPECT_EQ(player->GetInt("level"), level);
        player->Tap("ok");
    }
}

TEST_F(StartUpTest, EveryTemplateBuilds)
{
    Engine& engine = player->GetEngine();
    Widget& layer = engine.canvas.AddLayer("templates");
    for (const std::string& file : engine.assets.List("UI", ".xml")) {
        if (!file.starts_with("UI/Kit/")) {
            // The template's name is its path without the extension. Each one is destroyed at
            // once, so none is built on top of another.
            EXPECT_NO_THROW(engine.views.Instantiate(file.substr(0, file.rfind('.')), layer).Destroy());
        }
    }
}

TEST_F(StartUpTest, RenderScaleFollowsPresetAndWindow)
{
    Screen& screen = player->GetEngine().screen;
    // The preset of 720 in a window 1440 wide gives a scale of 0.5.
    AppSettings::instance->FlushRes(AppSettings::RenderRes::_720p);
    screen.Resize({1440, 2560});
    player->Step();
    EXPECT_EQ(screen.renderScale, 0.5f);

    // Each press moves on by one preset, and the third is back at the 0.5 of the start.
    for (const float scale : {0.75f, 1 / 3.0f, 0.5f}) {
        AppSettings::instance->OnResPress();
        EXPECT_FLOAT_EQ(screen.renderScale, scale);
    }
}

TEST_F(StartUpTest, TipsFollowTheLanguageAndGoBackToTheirPool)
{
    GetSoldierTips& tips = *GetSoldierTips::instance;
    tips.NewGetSoldierTips(SoldierType::AiRenZhanShi, 5, 1);
    EXPECT_EQ(player->TextOf("tips/text"), "Level 5 Dwarf Warrior");

    // Changed while the first tip is still up, so the tips that follow must take the new language.
    player->GetEngine().localization.language = Language::Korean;
    for (const SoldierType type : {SoldierType::JianShi, SoldierType::QiBing, SoldierType::DunBing})
        tips.NewGetSoldierTips(type, 2, 1);
    EXPECT_EQ(player->TextOf("tips/text"), "레벨 2 방패병");
    // The first tip and the three after it, all still on show.
    EXPECT_EQ(player->Widgets("tips/text").size(), 4u);

    player->Wait(2.3);
    EXPECT_FALSE(player->IsVisible("tips/text"));
}

using LauncherTest = EngineTest;

TEST_F(LauncherTest, AMainSceneWithoutAPartThatTheStatesMoveIsRefusedByName)
{
    Node& root = engine.scene.Root();
    // The launcher throws from its constructor, so the call is wrapped for the matcher. On a bare
    // root the first part it misses is the battle zone.
    EXPECT_THAT([&] { root.Add<Launcher>(GameOptions{}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("the battle zone")));
    // With the battle scene in place the check gets further and names the next part that is
    // missing.
    BuildBattleScene(root);
    EXPECT_THAT([&] { root.Add<Launcher>(GameOptions{}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("the music player")));
}

} // namespace
} // namespace fc
