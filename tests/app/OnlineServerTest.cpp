/*
 * Plays the game against a real server process, either of which a test may stop and start again.
 * What outlives them is on disk: the server's database, and one data folder for each device name.
 * Moving to another device with the same outside account stands for one player with two devices,
 * while another account makes a second player. SetUp starts the server before the first game,
 * because the game's settings need the address it listens on.
 */
#include "core/messages/ViewMessages.h"
#include "engine/storage/CredentialStore.h"
#include "platform/desktop/DesktopHost.h"
#include "support/ChildProcess.h"
#include "support/OnlineGameTest.h"

namespace fc {
namespace {

using testing::ElementsAre;

/// Players with data folders of their own, and a real fennowcrag-server.
class OnlineServerTest : public OnlineGameTest {
protected:
    void SetUp() override
    {
        StartServer();
        PlayOn("first", "ann");
    }

    void StartServer()
    {
        // The first start asks for port 0, so the system picks a free one; later starts pass the
        // address read below, which keeps the settings already written for each device valid.
        server.emplace("fennowcrag-server",
                       std::vector<std::string>{"--listen", address, "--db", dataDir.Path() / "server.db"});
        const std::string greeting = server->ReadLine();
        address = greeting.substr(greeting.rfind('/') + 1);
    }

    void PlayOn(const std::string& device, const std::string& outsideAccount)
    {
        // A test may already have dropped the player to avoid an orderly quit, so there can be
        // none here.
        if (player)
            player->Quit();
        player.reset();
        options.engine.dataDir = dataDir.Path() / device;
        dataDir.Write(
            device + "/settings.json",
            fmt::format(R"({{"onlineUrl": "http://{}/", "tools.accountPassword": "for tests"}})", address));
        // The account has to be stored before Start, so that the new game finds it when it
        // launches.
        CredentialStore(options.engine.dataDir, nullptr).Set(DesktopHost::kAccountCredential, outsideAccount);
        Start();
        player->Wait(0.5);
    }

    /// Kills the server while a request that has been sent to it is unanswered.
    void KillServerDuring(const std::function<void()>& send)
    {
        // Frozen first, the server cannot answer between the sending and its end.
        server->Freeze();
        send();
        server.reset();
    }

    std::string address = "127.0.0.1:0";
    std::optional<ChildProcess> server;
};

TEST_F(OnlineServerTest, ProgressFollowsTheOutsideAccountFromDeviceToDevice)
{
    const std::string army = R"({"list":[{"type":5,"level":4,"slot":24}]})";
    UnlockArena();
    player->Set("soldiers", army);
    LogIn();
    WinRankScore(45);
    player->Set("coin", "4321");

    PlayOn("second", "ann");
    LogIn();
    EXPECT_EQ(player->Get("level"), "30");
    EXPECT_EQ(player->Get("coin"), "4321");
    EXPECT_EQ(player->Get("rankScore"), "45");
    EXPECT_EQ(player->Get("soldiers"), army);
    EXPECT_EQ(Record().soldierGroupCount, 1);
    EXPECT_FALSE(Save().IsSlotEmpty(24));
    for (const char* coin : {"1", "2", "3"}) {
        player->Set("coin", coin);
        player->Wait(3);
    }

    PlayOn("first", "ann");
    EXPECT_TRUE(OnlineClient::instance->IsAuthenticated());
    // This device quit with 4321 coins, so reading 3 shows that the later progress of the second
    // device replaced its own.
    EXPECT_EQ(player->Get("coin"), "3");
}

TEST_F(OnlineServerTest, TwoPlayersSeeEachOtherAfterTheServerWasKilled)
{
    LogIn();
    player->Set("name", "Ann");
    WinRankScore(40);
    server.reset();
    // The new process has just the database to go by, so Ann's 40 below must have been stored
    // there.
    StartServer();

    PlayOn("second", "bob");
    LogIn();
    player->Set("name", "Bob");
    WinRankScore(55);
    OpenLeaderboard();
    EXPECT_THAT(Rows(), ElementsAre("1 Bob 55", "2 Ann 40"));

    PlayOn("first", "ann");
    OpenLeaderboard();
    EXPECT_THAT(Rows(), ElementsAre("1 Bob 55", "2 Ann 40"));
    EXPECT_EQ(OwnRow(), "2 Ann 40");
}

TEST_F(OnlineServerTest, ASearchOfSeededOpponentsOutlastsTheServersDeath)
{
    // The armies come last: uploading them must keep the scores.
    for (const char* command : {"create-pvp-user", "create-pvp-rank", "upload-pvp-user-data"})
        ASSERT_EQ(ChildProcess("fennowcrag-tools", {"--data-dir", options.engine.dataDir, command}).Wait(),
                  0);
    UnlockArena();
    LogIn();

    KillServerDuring([] { MessageHub::Publish(ShowViewMessage{.type = ShowViewType::MatchView}); });
    player->Wait(10);
    EXPECT_TRUE(player->IsOpen("UI/Match"));

    StartServer();
    player->Until([this] { return player->Get("state") == "PVPSpin"; }, "the opponent", 5);
}

TEST_F(OnlineServerTest, WhatTheServerMissedGoesUpByItselfWhenItIsBack)
{
    LogIn();
    WinRankScore(40);
    player->Set("coin", "777");
    KillServerDuring([this] { Save().Flush(); });
    WinRankScore(25);
    player->Wait(3);
    // 40 won with the server up and 25 while it was down.
    EXPECT_EQ(player->Get("rankScore"), "65");

    StartServer();
    player->Wait(5);
    // No orderly quit, which would upload once more.
    player.reset();

    PlayOn("second", "ann");
    LogIn();
    EXPECT_EQ(player->Get("coin"), "777");
    EXPECT_EQ(player->Get("rankScore"), "65");
}

TEST_F(OnlineServerTest, AGameStartedWithoutTheServerLogsInLaterButNotOverABoard)
{
    LogIn();
    server.reset();
    WinRankScore(25);
    PlayOn("first", "ann");
    player->Tap("startBattle");
    player->Until("Battle");

    StartServer();
    player->Wait(3);
    EXPECT_FALSE(OnlineClient::instance->IsAuthenticated());
    // Login waits until the board is left; the 25 points were won with no server running, so the
    // row below shows that they were sent afterwards.
    player->Home();
    OpenLeaderboard();
    EXPECT_EQ(OwnRow(), "1 Commander 25");
}

TEST_F(OnlineServerTest, AScoreThatWasNeverReportedGivesWayToANewerDevice)
{
    LogIn();
    server.reset();
    WinRankScore(25);

    // The first game must be gone before the server returns, or it could still report its 25.
    player.reset();
    StartServer();
    PlayOn("second", "ann");
    LogIn();
    player->Set("version", "1000");
    WinRankScore(90);

    PlayOn("first", "ann");
    EXPECT_EQ(player->Get("rankScore"), "90");
}

} // namespace
} // namespace fc
