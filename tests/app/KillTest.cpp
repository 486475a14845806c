#include "battle/units/SoldierUnit.h"
#include "core/messages/PlatformMessages.h"
#include "core/services/IGameDataService.h"
#include "home/wheel/WheelRecord.h"
#include "support/OnlineGameTest.h"

#include <map>
#include <span>

namespace fc {
namespace {

/// What one action changes, by name: each must come out of a kill as it would have without one.
using Holdings = std::map<std::string, std::int64_t>;

Holdings operator-(Holdings after, const Holdings& before)
{
    for (const auto& [name, value] : before)
        after[name] -= value;
    return after;
}

/// Every action that spends something of the player's, or shows a draw, played from the start screen and
/// killed at moments from the frame its outcome appears to after its animations, against the same action
/// left to finish and quit.
class KillTest : public OnlineGameTest {
protected:
    static constexpr std::uint64_t kSeed = 1;
    static constexpr std::uint64_t kRelaunchSeed = 2;

    struct Action {
        const char* name;
        std::function<void()> reach; ///< from the start screen to the touch that pays
        std::function<void()> pay;
        std::function<Holdings()> count;   ///< on the screen, besides coins and gems
        std::function<void()> finish{};    ///< what the player does after, when nothing stops the game
        std::function<void()> lookAgain{}; ///< after a restart, back to where `count` can be read
        std::function<void()> payUnseen{}; ///< `pay`, for when its outcome cannot show; `pay` if empty
        bool keptByStore = false;          ///< paid to the store, which lists the order until the save has it
    };

    Holdings Count(const Action& action)
    {
        Holdings held = action.count ? action.count() : Holdings{};
        held["coin"] = Record().coin;
        held["gem"] = Record().gem;
        return held;
    }

    /// Played through, as the player sees it at the end.
    Holdings Settled(const Action& action)
    {
        const Holdings before = Reach(action);
        action.pay();
        player->Wait(8);
        if (action.finish)
            action.finish();
        player->Wait(8);
        return Count(action) - before;
    }

    Holdings KilledAfter(const Action& action, double seconds)
    {
        const Holdings before = Reach(action);
        action.pay();
        player->Wait(seconds);
        Relaunch();
        if (action.lookAgain)
            action.lookAgain();
        return Count(action) - before;
    }

    /// A new launch draws anew: what was shown must come back from the save, not from the same dice.
    void Relaunch()
    {
        options.engine.seed = kRelaunchSeed;
        CrashAndRestart();
    }

    /// What the store's sheet sells for real money.
    static std::function<void()> BuyFromTheStore(InternalPayType product)
    {
        return [product] { MessageHub::Publish(InternalPayMessage{{}, product}); };
    }

    void WinInTheArena()
    {
        MessageHub::Publish(
            GotoGameStateMessage::BattleOver({}, 100, 0, true, BattleType::PVP, LevelBoxType::None, 0));
    }

    static Holdings Nothing(Holdings holdings)
    {
        for (auto& [name, value] : holdings)
            value = 0;
        return holdings;
    }

    Holdings Reach(const Action& action)
    {
        options.engine.seed = kSeed;
        QuitAndRestart();
        action.reach();
        return Count(action);
    }

    int Groups()
    {
        return static_cast<int>(Record().soldiers.list.size() + Record().soldiersCard.list.size());
    }

    /// Merging keeps it: two groups of level n make one of n + 1.
    int Strength()
    {
        int strength = 0;
        for (const SoldierDataList* list : {&Record().soldiers, &Record().soldiersCard}) {
            for (const SoldierDataPtr& soldier : list->list)
                strength += 1 << (soldier->level - 1);
        }
        return strength;
    }

    /// The prizes of the wheel on the screen.
    int WheelPrizes()
    {
        if (!player->IsVisible("SpinButton"))
            return 0;
        int prizes = 0;
        for (const SpinKind& kind : kSpinKinds)
            prizes += Level().GetLevelData().*kind.bonus != kind.Base();
        return prizes;
    }

    void OpenWheelAgain()
    {
        player->Tap("startBattle");
        player->Wait(1);
        player->Tap("startBattle");
        player->Wait(0.5);
    }

    void OpenRecruit()
    {
        player->Tap("startBattle");
        player->Tap("chouBing");
        player->Until("UI/BattleRecruit");
    }

    void OpenWheel()
    {
        Save().KeepWheel(BattleType::PVE, {});
        OpenWheelAgain();
    }

    int Ghost()
    {
        for (const auto& unit : SoldierUnitList(Level().GetMySoldierUnits())) {
            if (unit->ghost)
                return static_cast<int>(unit->type);
        }
        return 0;
    }

    void WinTheFight()
    {
        for (const auto& unit : SoldierUnitList(Level().GetSoldierUnits())) {
            if (!unit->local && unit->hp > 0)
                unit->Kill();
        }
    }

    std::vector<Action> Actions()
    {
        return {
            {"recruit",
             [&] {
                 player->Set("coin", "1000");
                 player->Set("chouBingCount", "0");
                 OpenRecruit();
             },
             [&] { player->Tap("buttonGold"); },
             [&] {
                 return Holdings{{"strength", Strength()}};
             }},
            {"lucky box",
             [&] {
                 player->Set("LuckyCount", "100");
                 OpenRecruit();
                 player->Tap("Btn_Lucky");
             },
             [&] { player->Tap("box0"); },
             [&] {
                 return Holdings{{"groups", Groups()}, {"luck", Record().LuckyCount}};
             }},
            {"gem spin",
             [&] {
                 player->Set("gem", "100");
                 Save().SetFreeSpinLevel(Save().GetLevel());
                 OpenWheel();
             },
             [&] { player->Tap("SpinButton"); },
             [&] {
                 return Holdings{{"prizes", WheelPrizes()}};
             },
             {},
             [&] { OpenWheelAgain(); }},
            {"free spin",
             [&] {
                 Save().SetFreeSpinLevel(0);
                 Save().KeepWheel(BattleType::PVE, {});
                 player->Tap("startBattle");
                 player->Wait(1);
             },
             [&] {
                 player->Tap("startBattle");
                 player->Wait(0.5);
             },
             [&] {
                 return Holdings{{"prizes", WheelPrizes()}, {"free", Save().GetFreeSpinLevel()}};
             },
             {},
             [&] { OpenWheelAgain(); }},
            {"gem offer",
             [&] {
                 player->Set("gem", "1000");
                 player->Set("gembuytroopsLevel4Count", "1");
                 player->Tap("shangDian");
                 player->Until("UI/JinBiShangDian");
             },
             [&] { player->Tap("gemBuyTroopsLevel4"); },
             [&] {
                 return Holdings{{"strength", Strength()}, {"left", Record().gembuytroopsLevel4Count}};
             }},
            {"timed merge",
             [&] {
                 player->Set("gem", "1000");
                 player->Set("autoMergeEndTime", "0");
                 player->Tap("startBattle");
                 player->Tap("autoMegedUnitGroup");
             },
             [&] { player->Tap("jewelButton"); },
             [&] {
                 return Holdings{
                     {"merging", Record().autoMergeEndTime > player->GetEngine().clock.UnixSeconds()}};
             }},
            {"campaign victory",
             [&] {
                 player->Set("level", "1");
                 Save().SetDoubleCoinRemain(3);
                 player->Tap("startBattle");
                 player->Wait(1);
                 player->Tap("startBattle");
                 player->Tap("StartWar");
                 player->Wait(1);
             },
             [&] {
                 WinTheFight();
                 player->Until("UI/ShengLi");
             },
             [&] {
                 return Holdings{{"level", Save().GetLevel()}, {"doubleCoin", Save().GetDoubleCoinRemain()}};
             },
             [&] { player->Tap("next"); },
             {},
             [&] {
                 WinTheFight();
                 player->Wait(3);
             }},
            {"gold chest",
             [&] {
                 player->Set("coin", "100000");
                 Save().SetLevelBoxGoldCount(2);
                 Save().SetLevelBoxGoldOpenTime(player->GetEngine().clock.LocalTicks() +
                                                60 * kTicksPerSecond);
                 player->Tap("levelBoxGold");
             },
             [&] { player->Tap("openCoin"); },
             [&] {
                 return Holdings{{"chests", Record().levelBoxGoldCount},
                                 {"strength", Strength()},
                                 {"cards", Record().doubleCoinCount}};
             }},
            {"sign-in",
             [&] {
                 player->Set("signinIndex", "-1");
                 player->Set("signinGetTimestamp", "0");
                 player->Set("signinAdvertisingCheck", "False");
                 player->Tap("signIn");
                 player->Until("UI/SignInPanel");
             },
             [&] { player->Tap("getBtn"); },
             [&] {
                 return Holdings{{"day", Record().signinIndex},
                                 {"strength", Strength()},
                                 {"cards", Record().doubleCoinCount}};
             }},
            {"ghost help",
             [&] {
                 Save().SetGhostHelp(true);
                 Save().SetFreeSpinLevel(Save().GetLevel());
                 OpenWheel();
             },
             [&] {
                 player->Tap("StartWar");
                 player->Wait(0.3);
             },
             [&] {
                 return Holdings{{"ghost", Ghost()}};
             },
             {},
             [&] {
                 OpenWheelAgain();
                 player->Tap("StartWar");
                 player->Wait(0.3);
             }},
            {"offline income",
             [&] {
                 Save().SetLastPlayTime(player->GetEngine().clock.LocalTicks() - kTicksPerDay / 8);
                 player->Tap("offlineBox");
             },
             [&] { player->Tap("OnReward"); },
             {}},
            {"coin pack",
             BuyFromTheStore(InternalPayType::gold3),
             [&] { player->Tap("storeBuy"); },
             {},
             {},
             [&] { player->Wait(3); },
             {},
             true},
            {"gem pack",
             BuyFromTheStore(InternalPayType::gem6),
             [&] { player->Tap("storeBuy"); },
             {},
             {},
             [&] { player->Wait(3); },
             {},
             true},
            {"arena victory, collected",
             [&] {
                 // Just below the first promotion, and so on the leaderboard too.
                 player->Set("rankScore", "190");
                 player->Set("topPVPRankLevel", "0");
                 WarNet::instance->ReportRankScore();
                 player->Wait(1);
                 Service<IGameDataService>().GetLevelProp().winRankScore = 60;
             },
             [&] {
                 WinInTheArena();
                 player->Until("UI/ShengLi");
                 player->Tap("next");
             },
             [&] {
                 return Holdings{{"rank", Record().rankScore}, {"tier", Record().topPVPRankLevel}};
             },
             [&] {
                 if (player->IsOpen("UI/ShengLi")) {
                     player->Tap("next");
                     player->Wait(5);
                 }
                 if (player->IsOpen("UI/JinJi"))
                     player->Tap("OnClose");
             },
             {},
             [&] {
                 WinInTheArena();
                 player->Wait(1);
             }},
        };
    }
};

TEST_F(KillTest, NothingPaidIsUndoneAndNothingDrawnIsDrawnAgain)
{
    for (const Action& action : Actions()) {
        SCOPED_TRACE(action.name);
        const Holdings settled = Settled(action);
        ASSERT_NE(settled, Holdings{}) << "the action did nothing";
        for (const double seconds : {0.0, 0.4, 1.5, 4.0}) {
            SCOPED_TRACE(testing::Message() << "killed after " << seconds << " s");
            EXPECT_EQ(KilledAfter(action, seconds), settled);
        }
    }
}

// A disk that refuses every write: the player is told, sees no outcome, and nothing is kept. Once the disk
// takes writes again, the outcome lands once and shows.
TEST_F(KillTest, OnAFullOrReadOnlyDiskNothingIsShownOrKeptUntilItLandsOnce)
{
    const auto payOnBrokenDisk = [&](const Action& action, int failure) {
        const Holdings before = Reach(action);
        Save().Flush();
        player->GetEngine().files.SetSeam({.failure = failure});
        (action.payUnseen ? action.payUnseen : action.pay)();
        player->Wait(4);
        EXPECT_TRUE(player->IsOpen("UI/SaveFailed"));
        EXPECT_TRUE(Save().HoldsSpending());
        return before;
    };

    for (const Action& action : Actions()) {
        SCOPED_TRACE(action.name);
        const Holdings settled = Settled(action);
        for (const int failure : {ENOSPC, EROFS}) {
            SCOPED_TRACE(failure == ENOSPC ? "full" : "read-only");
            Holdings before = payOnBrokenDisk(action, failure);
            // Read from the record: looking again would offer what was never kept, and rightly so.
            options.engine.seed = kRelaunchSeed;
            CrashAndRestart();
            if (action.keptByStore) {
                action.lookAgain();
                EXPECT_EQ(Count(action) - before, settled) << "the store's order, delivered again";
                continue;
            }
            const Holdings changed = Count(action) - before;
            EXPECT_EQ(changed, Nothing(changed)) << "killed while the disk refused";

            before = payOnBrokenDisk(action, failure);
            player->GetEngine().files.SetSeam({});
            player->Wait(8);
            EXPECT_FALSE(player->IsOpen("UI/SaveFailed"));
            if (action.finish)
                action.finish();
            player->Wait(8);
            EXPECT_EQ(Count(action) - before, settled) << "after the disk took the write";
        }
    }
}

enum class Disk { Healthy, Full, ReadOnly, Slow };

/// The same table, played by a player logged in to the back end inside the game: its cloud copy, which may
/// win at the next login, must bring back nothing that the disk refused, and lose nothing that it holds.
class LoggedInKillTest : public KillTest, public testing::WithParamInterface<Disk> {
protected:
    static constexpr auto kSlowSync = std::chrono::milliseconds(3000);
    /// Around the reveal: the frames of the touch, of a write that lands at once, and of one that waits 3 s.
    static constexpr std::array kKillAfter{0.0, 1.0 / 30, 0.2, 1.0, 2.9, 3.2, 4.5};
    static constexpr std::array kKillAfterOnASlowDisk{0.0, 2.9, 3.2, 4.5};

    std::span<const double> KillMoments() const
    {
        if (GetParam() == Disk::Slow)
            return kKillAfterOnASlowDisk;
        return kKillAfter;
    }

    DiskSeam Seam() const
    {
        switch (GetParam()) {
        case Disk::Healthy: return {};
        case Disk::Full: return {.failure = ENOSPC};
        case Disk::ReadOnly: return {.failure = EROFS};
        case Disk::Slow: return {.syncDelay = kSlowSync};
        }
        return {};
    }

    /// Paid on the disk of the test, killed, and read after a rest on the start screen.
    Holdings KilledOnTheDisk(const Action& action, double seconds)
    {
        const Holdings before = Reach(action);
        Save().Flush();
        player->GetEngine().files.SetSeam(Seam());
        // On a slow disk the player waits for what shows, and the kills fall around it.
        const bool shows = GetParam() == Disk::Healthy || GetParam() == Disk::Slow;
        (shows || !action.payUnseen ? action.pay : action.payUnseen)();
        player->Wait(seconds);
        landedAtKill = !Save().GetSaveState().waited;
        Relaunch();
        player->Wait(10);
        EXPECT_EQ(player->Get("bindAccount"), "True");
        // Looking again would offer what was never kept, and rightly so: that is read from the record.
        if (action.lookAgain && (GetParam() == Disk::Healthy || landedAtKill))
            action.lookAgain();
        return Count(action) - before;
    }

    /// Each holding as it was, or as the action settles it: never twice, never half of a number.
    static bool IsNothingOrSettled(const Holdings& kept, const Holdings& settled)
    {
        return std::ranges::all_of(kept, [&](const auto& held) {
            return held.second == 0 ||
                   (settled.contains(held.first) && held.second == settled.at(held.first));
        });
    }

    bool landedAtKill = false;
};

TEST_P(LoggedInKillTest, EachPaymentIsKeptOnceOrNotAtAllWhateverTheCloudHolds)
{
    LogIn();
    for (const Action& action : Actions()) {
        SCOPED_TRACE(action.name);
        const Holdings settled = Settled(action);
        ASSERT_NE(settled, Holdings{}) << "the action did nothing";
        for (const double seconds : KillMoments()) {
            SCOPED_TRACE(testing::Message() << "killed after " << seconds << " s");
            const Holdings kept = KilledOnTheDisk(action, seconds);
            if (GetParam() == Disk::Healthy || action.keptByStore || landedAtKill)
                EXPECT_EQ(kept, settled);
            else if (GetParam() == Disk::Slow)
                EXPECT_TRUE(IsNothingOrSettled(kept, settled)) << testing::PrintToString(kept);
            else
                EXPECT_EQ(kept, Nothing(settled));
        }
    }
}

std::string DiskName(const testing::TestParamInfo<Disk>& disk)
{
    constexpr std::array kNames{"Healthy", "Full", "ReadOnly", "Slow"};
    return kNames[static_cast<std::size_t>(disk.param)];
}

INSTANTIATE_TEST_SUITE_P(OnEachDisk, LoggedInKillTest,
                         testing::Values(Disk::Healthy, Disk::Full, Disk::ReadOnly, Disk::Slow), DiskName);

} // namespace
} // namespace fc
