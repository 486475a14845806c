#include "battle/units/SoldierUnit.h"
#include "devtools/debug/GameTool.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Canvas.h"
#include "platform/desktop/DesktopHost.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <atomic>
#include <fstream>

namespace fc {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Runs in the data folder, since captures go under the working directory.
class DeveloperToolsTest : public GameTest {
protected:
    void SetUp() override { std::filesystem::current_path(dataDir.Path()); }
    void TearDown() override { std::filesystem::current_path(m_workingDirectory); }

    void Deploy()
    {
        Start();
        player->Tap("startBattle");
        player->Until("Battle");
    }

    void OpenPanel()
    {
        options.debug = true;
        Deploy();
        player->Tap("OnShowDebug");
    }

    std::ptrdiff_t Living(bool local)
    {
        return std::ranges::count_if(Level().GetSoldierUnits(),
                                     [&](const auto& unit) { return unit->local == local && unit->hp > 0; });
    }

    std::vector<std::string> log;
    Subscription logListener =
        Log::Listen([this](Log::Level, std::string_view line) { log.emplace_back(line); });

private:
    const std::filesystem::path m_workingDirectory = std::filesystem::current_path();
};

TEST_F(DeveloperToolsTest, APlayerSeesNoneOfThem)
{
    for (const bool debug : {false, true}) {
        options.debug = debug;
        player.reset();
        Deploy();
        player->Key("F4");

        for (const char* tool : {"OnShowDebug", "OnHide", "KillEnemy", "fpsText"})
            EXPECT_EQ(player->IsVisible(tool), debug) << tool;
        EXPECT_EQ(player->GetEngine().canvas.FindNode("DebugView") != nullptr, debug);
        EXPECT_EQ(std::filesystem::exists("save"), debug);
    }
}

TEST_F(DeveloperToolsTest, TheCaptureIsTheScreenWithoutItsInterface)
{
    options.debug = true;
    Deploy();
    player->Wait(2);
    Engine& engine = player->GetEngine();
    engine.clock.timeScale = 0;
    const Ticks zone = engine.clock.LocalTicks() - engine.clock.UtcTicks();
    engine.clock.SetCalendar(kStartTime + 5 * 3600 + 5 * 60 + 7 - zone / kTicksPerSecond);
    player->Key("F4");
    const Bitmap capture = Bitmap::LoadPng("save/rt_9_5_7.png");

    // Under the frame rate and over the tray of buttons, and then in the tray.
    const auto looksTheSame = [&](int x, int y) {
        player->Shot("screen.png");
        return Bitmap::LoadPng("screen.png").At(x, y) == capture.At(x, y);
    };
    EXPECT_TRUE(looksTheSame(100, 300));
    EXPECT_FALSE(looksTheSame(270, 950));
    player->Tap("OnHide");
    EXPECT_TRUE(looksTheSame(270, 950));
    player->Tap("OnHide");
    EXPECT_FALSE(looksTheSame(270, 950));
}

TEST_F(DeveloperToolsTest, ACaptureThatCannotBeWrittenIsOnlyLogged)
{
    options.debug = true;
    std::ofstream("save") << "a file where the folder belongs";
    Deploy();
    player->Key("F4");
    player->Step(1);
    EXPECT_THAT(log, Contains(StartsWith("No picture of the field")));
}

TEST_F(DeveloperToolsTest, TheFrameRateIsMeasuredInRealTimeBesideTheScaledResolution)
{
    options.debug = true;
    player = std::make_unique<Player>(options, IVec2(600, 800));
    EXPECT_EQ(player->TextOf("fpsText"), "FPS: 0\nRes: 800x600\n");

    player->Until("Startup");
    Engine& engine = player->GetEngine();
    engine.screen.renderScale = 0.5f;
    engine.clock.timeScale = 0;
    for (int frame = 0; frame < 20; ++frame)
        engine.Step(1.0 / 64);
    EXPECT_EQ(player->TextOf("fpsText"), "FPS: 64\nRes: 300x400\n");
}

TEST_F(DeveloperToolsTest, KillingSparesTheFirstEnemyAndThePlayersArmy)
{
    OpenPanel();
    const auto army = Living(true);
    player->Tap("KillEnemy");

    const SoldierUnitList& units = Level().GetSoldierUnits();
    EXPECT_GT((*std::ranges::find(units, false, &SoldierUnit::local))->hp, 0);
    EXPECT_EQ(Living(false), 1);
    EXPECT_EQ(Living(true), army);
}

TEST_F(DeveloperToolsTest, AFullBoardTakesNoMoreAndALevelThatIsNoNumberIsZero)
{
    OpenPanel();
    while (Level().GetEmptySlot() >= 0)
        player->Tap("OnAddSoldier");
    const auto army = Living(true);
    const std::string cards = player->Get("soldiersCard");
    player->Tap("OnAddSoldier");
    player->Tap("OnAddNeverDeadSoldier");
    EXPECT_EQ(Living(true), army);
    EXPECT_EQ(player->Get("soldiersCard"), cards);

    player->Tap("enemyLevel");
    player->Key("7");
    player->Key("x");
    player->Tap("OnEnemyLevel");
    EXPECT_EQ(player->GetInt("level"), 0);
    QuitAndRestart();
}

TEST_F(DeveloperToolsTest, TheWorldTimeIsReadOrItsFailureReported)
{
    std::atomic<int> requests = 0;
    LoopbackServer server;
    server.Get("/api/timezone/europe/london", [&](const httplib::Request&, httplib::Response& response) {
        const int request = requests++;
        response.status = request == 2 ? 500 : 200;
        response.body = request == 0 ? R"({"dst":false,"dst_from":null,"unixtime":4102444800})" : "<html>";
    });
    server.Start();
    dataDir.Write("settings.json", fmt::format(R"({{"worldTimeUrl": "{}"}})", server.Url("")));
    OpenPanel();

    for (const char* line : {"GetServerTime getTime.unixtime:4102444800",
                             "The time service's reply holds no time", "The time service did not answer"}) {
        player->Tap("GetServerTime");
        EXPECT_TRUE(AwaitNetwork(player->GetEngine(), [&] { return std::ranges::count(log, line) == 1; }))
            << line;
    }
}

TEST_F(DeveloperToolsTest, TheCountryHasThreeLetters)
{
    OpenPanel();
    const std::string locale = DeviceLocale();
    setenv("LC_ALL", "de_AT.UTF-8", 1);
    player->Tap("GetCountry");
    setenv("LC_ALL", locale.c_str(), 1);
    EXPECT_EQ(player->TextOf("logText"), "Country: AUT");
}

TEST_F(DeveloperToolsTest, TheExercisesLogEveryCaseInOrder)
{
    GameTool::MultiplyIntegralSolution(6, {});
    GameTool::BruteForcePassword("d:", 2, {"x", "y"});
    GameTool::Lottery({"a", "b"}, 1, 1, "");
    EXPECT_THAT(log, ElementsAre("breakDownList :6,1,", "breakDownList :2,3,1,", "breakDownList :3,2,1,",
                                 "BruteForcePassword:d:x,x", "BruteForcePassword:d:x,y",
                                 "BruteForcePassword:d:y,x", "BruteForcePassword:d:y,y",
                                 "获奖名单：a获得1奖,b获得2奖,", "获奖名单：b获得1奖,a获得2奖,"));
}

TEST_F(DeveloperToolsTest, TheSdkScreenSharesOneFileAndKeepsTheAccountToItself)
{
    options.scene = "sdk";
    player = std::make_unique<Player>(options);
    player->Tap("shareFB");
    player->Tap("shareFB");
    player->Tap("gameCenterLogin");
    player->Tap("loginConfirm");
    player->Tap("sev_login");
    player->Step(2);

    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("IMG"), {}), 1);
    EXPECT_EQ(Bitmap::LoadPng("IMG/Fennowcrag_1111.png").height, 960);
    EXPECT_THAT(log, Contains(StartsWith("UserLoginResponsesEvent--{")));

    const std::string account = CredentialStore(dataDir.Path(), nullptr).Get(DesktopHost::kAccountCredential);
    EXPECT_THAT(player->TextOf("CorvaneUI"),
                HasSubstr(R"(MloginGameCenterEvent--{"Code":"200","UserId":"***")"));
    EXPECT_THAT(log, Not(Contains(HasSubstr(account))));
}

TEST_F(DeveloperToolsTest, AnUnknownSceneListsTheKnownOnes)
{
    options.scene = "nowhere";
    EXPECT_THAT([&] { Game game(options); }, testing::ThrowsMessage<std::exception>(
                                                 testing::AllOf(HasSubstr("animation"), HasSubstr("sdk"))));
}

} // namespace
} // namespace fc
