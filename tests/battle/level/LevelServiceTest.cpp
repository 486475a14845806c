/*
 * Drives whole battles through the battle service and checks who wins, what is paid out and what
 * carries over from one fight to the next. A test prepares save data, wheel bonuses and prices,
 * calls a Start...Level or StartPVP method to place the armies, then the matching Start...Battle
 * method to let them fight. Time moves on only through the fixture's run helpers, and the fight's
 * outcome comes back as a GotoGameStateMessage. A trial differs in that a won stage returns
 * TurnTrialSpin, after which StartTrialBattle is called again without a new StartTrialLevel.
 */
#include "battle/camera/CameraSystem.h"
#include "battle/vfx/VFXObjectPool.h"
#include "core/messages/BoardMessages.h"
#include "engine/scene/Camera.h"
#include "support/BattleTest.h"

#include <climits>
#include <numeric>

namespace fc {
namespace {

using enum SoldierType;
using testing::ElementsAre;

// Replaces the prices with small round numbers so that the expected payouts can be worked out by
// hand. Five kills and a victory, for example, come to 5 * 10 + 100 = 150 coins before any bonus.
class LevelServiceTest : public BattleTest {
protected:
    LevelServiceTest()
    {
        prices.killCoin = 10;
        prices.winCoin = 100;
        prices.loseCoin = 50;
        prices.winGem = 1;
        prices.strength1000 = 5;
    }

    // Counts the fallen as well as the living, since it looks only at the side a unit is on. That
    // is why tests can still use it for the number of kills after the enemy has been wiped out.
    int Enemies() const
    {
        return static_cast<int>(std::ranges::count(battle.GetSoldierUnits(), false, &SoldierUnit::local));
    }

    /// Ends the running fight by killing one side outright.
    GotoGameStateMessage Decide(bool win)
    {
        // KillSide takes the side as a local flag: true fells the player's units and false the
        // enemy's, so a win has to pass false.
        KillSide(!win);
        return FightOn();
    }

    // Plays the level that the save data currently holds, so a test chooses the level with
    // SetLevel beforehand.
    GotoGameStateMessage Campaign(bool win)
    {
        battle.StartLevel(save.GetLevel());
        battle.StartBattle();
        return Decide(win);
    }

    /// Wins that many stages of a new trial, starts the next, and tells how many enemies fell.
    int ReachTrialStage(int stage)
    {
        // The stage argument may be 0 to 2. With 0 the first stage is merely started and 0 is
        // returned; a third win would end the trial instead of returning TurnTrialSpin, and the
        // check in the loop would fail.
        int kills = 0;
        battle.StartTrialLevel(1);
        battle.StartTrialBattle();
        for (int won = 0; won < stage; ++won) {
            // Must be read before the next StartTrialBattle, which brings in the enemies of the
            // following stage.
            kills += Enemies();
            EXPECT_EQ(Decide(true).gameState, GameState::TurnTrialSpin);
            battle.StartTrialBattle();
        }
        return kills;
    }

    /// Every type once, in random cells at random levels.
    std::vector<SoldierData> RandomArmy(int topLevel)
    {
        std::vector<int> cells(kBoardSlotCount);
        std::iota(cells.begin(), cells.end(), 0);
        std::vector<SoldierData> army;
        for (const SoldierType type : kSoldierTypes) {
            const int cell = engine.random.Pick(cells);
            // Taking the used cell out of the list keeps two types from landing on the same one.
            // The board therefore needs at least as many cells as there are types.
            std::erase(cells, cell);
            army.push_back({type, engine.random.Range(1, topLevel + 1), cell});
        }
        return army;
    }

    // Draws from the same generator as RandomArmy, so calling it before or after the player's army
    // is drawn changes both armies for a given seed.
    SoldierDatas RandomOpponent(int topLevel)
    {
        SoldierDatas records;
        for (const SoldierData& group : RandomArmy(topLevel))
            records.push_back(std::make_shared<SoldierData>(group));
        return records;
    }

    // Sets up a random player's army and fights one battle of the given kind to its end, with
    // frame as the step in seconds. The boss is the same each time; the other kinds also draw
    // their level or opponent at random.
    GotoGameStateMessage FightRandomArmy(BattleType kind, double frame)
    {
        SetArmy(RandomArmy(3));
        if (kind == BattleType::PVE) {
            battle.StartLevel(engine.random.Range(20, 50));
            battle.StartBattle();
        } else if (kind == BattleType::PVP) {
            battle.StartPVP(RandomOpponent(3));
            battle.StartPVPBattle();
        } else if (kind == BattleType::Boss) {
            battle.StartBossLevel(JingYingQiBing, 6, 6000, 1, 3);
            battle.StartBossBattle();
        } else {
            battle.StartTrialLevel(engine.random.Range(3, 7));
            battle.StartTrialBattle();
        }

        GotoGameStateMessage result = FightOn(frame);
        // A won trial stage is not yet a result, so the next one is started until the trial is
        // lost or its last stage is won. The other kinds skip this loop.
        while (result.gameState == GameState::TurnTrialSpin) {
            battle.StartTrialBattle();
            result = FightOn(frame);
        }
        return result;
    }

    // Both members are references to live data, so a test that writes to them changes what the
    // battle reads. They are bound before the constructor body runs, which already writes through
    // prices.
    LevelProp& prices = tables.GetLevelProp();
    LevelData& wheel = battle.GetLevelData();
};

// Eight fights in all, four kinds at two frame rates. The win flag must agree with whether any of
// the player's units are left, and the distance limit catches units that were flung off the field.
TEST_F(LevelServiceTest, RandomArmiesFightEveryKindOfBattleToAResult)
{
    for (const BattleType kind : {BattleType::PVE, BattleType::PVP, BattleType::Boss, BattleType::Trial}) {
        for (const int rate : {30, 60}) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", NameOf(kind), rate));
            const GotoGameStateMessage result = FightRandomArmy(kind, 1.0 / rate);

            EXPECT_EQ(result.gameState, GameState::BattleOver);
            EXPECT_EQ(result.battleOverType, kind);
            EXPECT_EQ(result.win, wheel.myUnitNum > 0);
            // Not a number fails the comparison too.
            for (const auto& unit : battle.GetSoldierUnits())
                ASSERT_LT(glm::length(unit->soldierPos), 200);
        }
    }
}

// Seed 7 is played on both sides of seed 8. The differing middle fight shows that the snapshot is
// sensitive to the seed, and the repeat shows that nothing left over from an earlier fight
// influences a later one.
TEST_F(LevelServiceTest, TheSameSeedGivesTheSameFight)
{
    const auto fight = [this](std::uint64_t seed) {
        engine.random = Random(seed);
        FightRandomArmy(BattleType::PVP, kFrame);
        std::vector<std::tuple<int, float, float>> field;
        for (const auto& unit : battle.GetSoldierUnits())
            field.emplace_back(unit->hp, unit->soldierPos.x, unit->soldierPos.z);
        // The snapshot is already taken; these seconds only let the aftermath of the fight run out
        // before the next one is set up.
        RunFor(3);
        return field;
    };

    const auto first = fight(7);
    EXPECT_NE(fight(8), first);
    EXPECT_EQ(fight(7), first);
}

TEST_F(LevelServiceTest, TheStartingArmyWinsTheFirstThreeLevels)
{
    for (int level = 1; level <= 3; ++level) {
        battle.StartLevel(level);
        battle.StartBattle();
        EXPECT_TRUE(FightOn().win) << level;
    }
}

// With all enemies felled, the count is 0 after half a second and above 0 again at 1.2 seconds.
// Meanwhile no battle may count as over and no game state may be published.
TEST_F(LevelServiceTest, TheDemonstrationIsNeverDecided)
{
    battle.StartShowLevel();
    RunFor(1);
    KillSide(false);
    RunFor(0.5);
    EXPECT_EQ(wheel.enemyUnitNum, 0);
    RunFor(0.7);

    EXPECT_GT(wheel.enemyUnitNum, 0);
    EXPECT_FALSE(battle.IsBattleOver());
    EXPECT_THAT(states, testing::IsEmpty());
}

TEST_F(LevelServiceTest, ASetUpInTheThickOfAFightLeavesTheNewArmiesUnharmed)
{
    for (const double seconds : {2.0, 3.5, 5.0}) {
        SetArmy(RandomArmy(5));
        battle.StartPVP(RandomOpponent(5));
        battle.StartPVPBattle();
        RunFor(seconds);
        // Setting off all the player's ultimate skills puts as many strikes and effects as
        // possible in progress, and the two frames let them begin before the field is set up anew.
        for (const auto& unit : battle.GetMySoldierUnits())
            MessageHub::Publish(ActiveSkillMessage{{}, unit->prop.ultimateSkill});
        RunFrames(2);

        // StartBattle is deliberately not called, so nobody should be fighting in the next six
        // seconds. Any lost hit points must then come from the previous battle, and so must any
        // effect still out of the pool.
        battle.StartLevel(40);
        RunFor(6);

        for (const auto& unit : battle.GetSoldierUnits())
            ASSERT_EQ(unit->hp, unit->prop.hp);
        VFXObjectPool::instance->ForEachEffect([](const Effect& effect) {
            ADD_FAILURE() << VFXObjectPool::instance->dataBase.entries[effect.entry].name << " is still out";
        });
    }
}

// A kill is worth 10 * 2 * 2 = 40 in the demonstration, with card and VIP but without the wheel,
// and 10 * 2 * 2 * 3 = 120 in the campaign. The victory's 100 coins are doubled just once, to 200,
// and the one gem is doubled by the wheel. The card had one battle left, and the defeat that
// follows must not push the count below 0.
TEST_F(LevelServiceTest, TheCardTheVIPAndTheWheelMultiplyAVictory)
{
    wheel.doubleCoin = true;
    wheel.jinBiSpin = 3;
    wheel.zuanShiSpin = 2;
    save.SetVIP(true);
    save.SetDoubleCoinRemain(1);
    battle.StartShowLevel();
    EXPECT_EQ(battle.GetKillCoin(), 40);

    const GotoGameStateMessage result = Campaign(true);

    EXPECT_EQ(result.coin, Enemies() * 120 + 200);
    EXPECT_EQ(result.gem, 2);
    EXPECT_EQ(save.GetDoubleCoinRemain(), 0);
    Campaign(false);
    EXPECT_EQ(save.GetDoubleCoinRemain(), 0);
}

// The flag in wheel is first set to the opposite of what the save data says, so a fight that fails
// to ask again would pay the wrong amount: 10 a kill without a card, 20 with one.
TEST_F(LevelServiceTest, EveryFightThatPaysAsksWhetherACardIsActive)
{
    const std::vector<std::function<void()>> fights{
        [&] {
            battle.StartLevel(1);
            battle.StartBattle();
        },
        [&] {
            battle.StartTrialLevel(1);
            battle.StartTrialBattle();
        },
        [&] {
            battle.StartPVP({MakeSoldierData(JianShi, 1, 3)});
            battle.StartPVPBattle();
        },
        [&] {
            battle.StartBossLevel(JingYingQiBing, 6, 10, 1, 3);
            battle.StartBossBattle();
        },
    };
    for (std::size_t kind = 0; kind < fights.size(); ++kind) {
        for (const int remain : {0, 1}) {
            // What the start screen last showed.
            wheel.doubleCoin = remain == 0;
            save.SetDoubleCoinRemain(remain);
            fights[kind]();
            EXPECT_EQ(battle.GetKillCoin(), 10 * (remain + 1)) << kind;
        }
    }

    // The card's last battle is the trial's first stage.
    save.SetDoubleCoinRemain(1);
    // Index 1 is the trial. The card is used up by its first stage, so the second stage must be
    // back at 10 coins a kill.
    fights[1]();
    EXPECT_EQ(Decide(true).gameState, GameState::TurnTrialSpin);
    battle.StartTrialBattle();
    EXPECT_EQ(battle.GetKillCoin(), 10);
}

// Bonuses are percentages: 50 turns into a factor of 1.5 on health and 20 into 1.2 on speed. At
// level 820 the enemy has twice its table health. Health is a whole number, hence the tolerance of
// 1.
TEST_F(LevelServiceTest, TheWheelAndVeryHighLevelsChangeTheArmies)
{
    wheel.tianShenHuYouSpin = 50;
    wheel.yiDongJiaSuSpin = 20;
    battle.StartLevel(820);
    battle.StartBattle();

    // The player's units come first in the list and the enemy's last, which other tests here rely
    // on too when they take back() as the boss.
    const SoldierUnit& mine = *battle.GetSoldierUnits().front();
    const SoldierUnit& enemy = *battle.GetSoldierUnits().back();
    EXPECT_NEAR(mine.maxHp, mine.prop.hp * 1.5, 1);
    EXPECT_FLOAT_EQ(mine.runSpeed, mine.prop.runSpeed * 1.2f);
    EXPECT_NEAR(enemy.maxHp, enemy.prop.hp * 2.0, 1);
}

// The coin factor and the level are as large as an int can be, so plain multiplication would
// overflow. The results must stop at INT_MAX instead of wrapping round to a negative number.
TEST_F(LevelServiceTest, HitPointsAndCoinsStopAtTheLimit)
{
    wheel.jinBiSpin = INT_MAX;
    save.SetLevel(INT_MAX);

    EXPECT_EQ(Campaign(true).coin, INT_MAX);
    EXPECT_EQ(battle.GetSoldierUnits().back()->maxHp, INT_MAX);
}

TEST_F(LevelServiceTest, EachKindOfFightPaysItsKillsAndTheWholeRewardOfItsOutcome)
{
    // Three small armies of five: campaign level 1 is the first, and trial level 1 fights all three.
    Zone().levelDatabase.levelEntries.assign(3, {});
    for (auto& entry : Zone().levelDatabase.levelEntries) {
        for (std::uint8_t x = 0; x < 5; ++x)
            entry.soliderEntries.push_back({JianShi, 1, std::uint8_t(x * 2), 0});
    }
    const auto killEnemies = [&](int count) {
        for (const auto& unit : battle.GetSoldierUnits()) {
            // The count is tested last, so it goes down only for enemies that are still alive and
            // are felled here.
            if (!unit->local && unit->hp > 0 && count-- > 0)
                unit->Kill();
        }
        RunFrames(2);
    };
    const auto campaign = [&](int kills, bool win) {
        battle.StartLevel(1);
        battle.StartBattle();
        killEnemies(kills);
        return Decide(win);
    };
    // Two stages of five enemies are won first, which makes ten kills before the last stage
    // begins.
    const auto trial = [&](int lastStageKills, bool win) {
        ReachTrialStage(2);
        killEnemies(lastStageKills);
        return Decide(win);
    };
    const auto boss = [&](int baseCoin, bool win) {
        battle.StartBossLevel(JingYingHuoFaShi, 9, baseCoin, 5, 2);
        battle.StartBossBattle();
        SoldierUnit& hero = *battle.GetSoldierUnits().back();
        // Three quarters of the boss's health are gone, so a defeat pays three quarters of its
        // coins: 4000 gives 3000, and 2000 with a card also gives 3000.
        hero.hp = hero.maxHp / 4;
        RunFrames();
        return Decide(win);
    };

    // Winning also fells whoever is left, so a won campaign counts all five enemies: 5 * 4 * 2 =
    // 40 coins. The lost trial has 10 kills, (100 + 50) * 4 = 600, and the won one has 15, 150 +
    // 100 + 600 = 850. Gems come only with victories, one doubled by the wheel.
    const struct {
        const char* fight;
        int killCoin;
        bool doubleCoin;
        std::function<GotoGameStateMessage()> play;
        int coin;
        int gem;
    } cases[] = {
        {"campaign won, 40 coins of kills", 4, true, [&] { return campaign(0, true); }, 40 + 2 * 100, 2},
        {"campaign lost, 40 coins of kills", 10, false, [&] { return campaign(4, false); }, 40 + 50, 0},
        {"campaign lost at once", 10, false, [&] { return campaign(0, false); }, 50, 0},
        {"campaign lost, double coin", 10, true, [&] { return campaign(4, false); }, 80 + 100, 0},
        {"boss lost at a quarter of its health", 10, false, [&] { return boss(4000, false); }, 3000 + 50, 0},
        {"boss lost, double coin", 10, true, [&] { return boss(2000, false); }, 3000 + 100, 0},
        {"boss won", 10, false, [&] { return boss(4000, true); }, 4000 + 100, 2},
        {"trial lost in its last stage", 10, false, [&] { return trial(0, false); }, (100 + 50) * 4, 0},
        {"trial won", 10, false, [&] { return trial(0, true); }, 150 + 100 + 600, 2},
    };
    wheel.zuanShiSpin = 2;
    for (const auto& fight : cases) {
        SCOPED_TRACE(fight.fight);
        prices.killCoin = fight.killCoin;
        save.SetDoubleCoinRemain(fight.doubleCoin ? 1 : 0);
        const GotoGameStateMessage result = fight.play();
        EXPECT_EQ(result.gameState, GameState::BattleOver);
        EXPECT_EQ(result.coin, fight.coin);
        EXPECT_EQ(result.gem, fight.gem);
    }
    EXPECT_EQ(save.GetTrialLevel(), 2) << "only the trial won";
}

// The defeat before the victory must not count towards the row; if it did, the free spin would
// come back at the third defeat of the loop instead of the fourth. The spin count is cleared
// before each defeat to show that every one of them sets it to 2 again.
TEST_F(LevelServiceTest, EveryFourthDefeatInARowGivesTheFreeSpinBack)
{
    save.SetLevel(12);
    save.SetFreeSpinLevel(12);
    Campaign(false);
    Campaign(true);
    for (int defeat = 1; defeat <= 4; ++defeat) {
        save.SetADSpinCount(0);
        EXPECT_EQ(Campaign(false).coin, 50);
        EXPECT_EQ(save.GetFreeSpinLevel(), defeat == 4 ? 11 : 12);
        EXPECT_EQ(save.GetADSpinCount(), 2);
    }
}

TEST_F(LevelServiceTest, DefeatsInARowLeaveTheEnemyAsStrongAsEver)
{
    // Starts a battle as a side effect, and the Decide(false) that follows each call ends that
    // same battle. The nth pass of the loop therefore measures the enemy after n defeats in a row.
    const auto enemyHealth = [&](BattleType kind) {
        if (kind == BattleType::Trial) {
            battle.StartTrialLevel(save.GetTrialLevel());
            battle.StartTrialBattle();
        } else {
            battle.StartLevel(save.GetLevel());
            battle.StartBattle();
        }
        int health = 0;
        for (const auto& unit : battle.GetSoldierUnits())
            health += unit->local ? 0 : unit->maxHp;
        return health;
    };
    save.SetLevel(12);
    save.SetTrialLevel(3);
    for (const BattleType kind : {BattleType::PVE, BattleType::Trial}) {
        SCOPED_TRACE(NameOf(kind));
        const int fresh = enemyHealth(kind);
        Decide(false);
        for (int defeat = 1; defeat <= 14; ++defeat) {
            EXPECT_EQ(enemyHealth(kind), fresh) << defeat;
            Decide(false);
        }
    }
}

TEST_F(LevelServiceTest, TheRankScoreFollowsTheWinnersSurvivors)
{
    battle.StartPVP({});
    battle.StartPVPBattle();
    // The counts are set by hand and Win is called directly, with no frame in between that could
    // change them. Seven of twenty survivors earn the winner 28, and five of twenty cost the loser
    // 22.
    wheel.myUnitMaxNum = wheel.enemyUnitMaxNum = 20;
    wheel.myUnitNum = 7;
    wheel.enemyUnitNum = 5;
    battle.Win(true);
    battle.Win(false);
    EXPECT_EQ(prices.winRankScore, 28);
    EXPECT_EQ(prices.loseRankScore, -22);

    // Nobody on either side: the opponent's records are of no use.
    SetArmy({});
    // Each record is turned down for a different field: the level 10, the type None and the cell
    // 99. With both sides empty the fight still has to end, as a defeat that costs 10.
    battle.StartPVP(
        {MakeSoldierData(JianShi, 10, 0), MakeSoldierData(None, 1, 1), MakeSoldierData(JianShi, 1, 99)});
    battle.StartPVPBattle();
    EXPECT_FALSE(FightOn().win);
    EXPECT_EQ(prices.loseRankScore, -10);
}

// Two spins requested one after the other must yield a single state and cost a single ticket. The
// boss then met has six times its table health and 4000 coins: beaten down to a quarter it pays
// 3000 even in defeat, and the consolation of 50 is added.
TEST_F(LevelServiceTest, ABossCostsATicketAndPaysForItsWounds)
{
    const int tickets = save.GetBoss2Count();
    battle.BossBattleSpin(3, 0.25f);
    battle.BossBattleSpin(1, 0.25f);
    RunFor(0.5);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(save.GetBoss2Count(), tickets - 1);

    const GotoGameStateMessage spin = states.front();
    const auto meet = [&] {
        battle.StartBossLevel(spin.bossType, spin.bossLevel, spin.bossCoin, spin.bossHPAdd,
                              spin.bossWinHeroLevel);
        battle.StartBossBattle();
    };
    meet();
    SoldierUnit& boss = *battle.GetSoldierUnits().back();
    EXPECT_EQ(battle.GetBossHp(), boss.prop.hp * 6);
    boss.hp = boss.maxHp / 4;
    RunFrames();
    EXPECT_EQ(Decide(false).coin, 3000 + 50);

    meet();
    const GotoGameStateMessage victory = Decide(true);
    EXPECT_EQ(victory.coin, 4000 + 100);
    EXPECT_EQ(victory.bossWinLevelBox, LevelBoxType::HeroBox);
    EXPECT_EQ(victory.bossWinHeroLevel, 2);
    EXPECT_THAT(platform.events,
                ElementsAre("StartBoss JingYingHuoFaShi 1 8", "FailBoss JingYingHuoFaShi 1 8",
                            "StartBoss JingYingHuoFaShi 1 8", "FinishBoss JingYingHuoFaShi 1 8"));
}

TEST_F(LevelServiceTest, ABossHeldOffItsTargetStrikesWhoeverHoldsItOff)
{
    // The dwarf walks up to the boss and stands between it and the archer that it picked first.
    SetArmy({{JingYingSheShou, 9, 3},
             {JingYingDianFaShi, 9, 10},
             {AiRenZhanShi, 9, 17},
             {JingYingQiBing, 9, 24},
             {JingYingHuoFaShi, 9, 31}});
    battle.StartBossLevel(AiRenZhanShi, 9, 2000, 1.667f, 1);
    battle.StartBossBattle();
    // Adds up the hit points lost by the player's side only. Anything above 0 proves that the boss
    // struck someone, whoever its chosen target was.
    const auto wounds = [&] {
        int lost = 0;
        for (const auto& unit : battle.GetSoldierUnits())
            lost += unit->local ? unit->maxHp - unit->hp : 0;
        return lost;
    };
    RunFor(15);
    EXPECT_GT(wounds(), 0);
}

TEST_F(LevelServiceTest, ATrialKeepsItsKillsAndPaysAfterTheThirdStage)
{
    const int kills = ReachTrialStage(2);
    EXPECT_EQ(save.GetTrialLevel(), 1);
    EXPECT_EQ(Decide(true).coin, (kills + Enemies()) * 10 + 100 + 600);
    EXPECT_EQ(save.GetTrialLevel(), 2);
}

// The reference to the survivor is used across StartTrialBattle, so the unit itself must be
// carried into the next stage, not replaced by a new one. Neither healing nor a second helping of
// the 1.5 factor may happen on the way.
TEST_F(LevelServiceTest, ATrialSurvivorKeepsItsWoundsAndTheWheelsBonusOnce)
{
    wheel.tianShenHuYouSpin = 50;
    ReachTrialStage(0);
    SoldierUnit& survivor = *battle.GetMySoldierUnits().front();
    const int maxHp = survivor.maxHp;
    ASSERT_NEAR(maxHp, survivor.prop.hp * 1.5, 1);
    survivor.hp -= 100;

    EXPECT_EQ(Decide(true).gameState, GameState::TurnTrialSpin);
    battle.StartTrialBattle();
    EXPECT_EQ(survivor.maxHp, maxHp);
    EXPECT_EQ(survivor.hp, maxHp - 100);
}

// The second value is the new total of the bonus, not an addition. Health going from 12 to 24
// percent adds 12 percent of the base, 120 for a rider with 1000, and the wounds stay. Speed at 18
// means 1.18 times the table value, while attack and skill times are divided, by 1.12 and 1.21.
TEST_F(LevelServiceTest, TrialSurvivorsTakeWhatTheWheelBetweenStagesAddedOnce)
{
    struct Case {
        std::string_view kind;
        Property<int> LevelData::*bonus;
        int first;
        int second;
        int riderMoreHp;
        int footMoreHp;
        float runFactor;
        float attackFactor;
        float cooldownFactor;
    };
    const Case cases[] = {
        {"health", &LevelData::tianShenHuYouSpin, 12, 24, 120, 31, 1, 1, 1},
        {"rider health", &LevelData::qiBingHuJia, 10, 30, 200, 0, 1, 1, 1},
        {"speed", &LevelData::yiDongJiaSuSpin, 6, 18, 0, 0, 1.18f, 1, 1},
        {"attack speed", &LevelData::gongJiJiaSu, 3, 12, 0, 0, 1, 1 / 1.12f, 1},
        {"skill speed", &LevelData::jiNengTiSu, 9, 21, 0, 0, 1, 1, 1 / 1.21f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SetArmy({{JingYingQiBing, 1, 3}, {JianShi, 1, 10}});
        wheel.*c.bonus = c.first;
        ReachTrialStage(0);
        struct Before {
            SoldierUnit* unit;
            int hp;
            int maxHp;
        };
        std::vector<Before> survivors;
        for (const auto& unit : battle.GetMySoldierUnits()) {
            unit->hp -= 100;
            // Recorded after the wound, so the later comparison shows that current and maximum
            // health rise by the same amount.
            survivors.push_back({unit.get(), unit->hp, unit->maxHp});
        }
        ASSERT_EQ(survivors.size(), 3u);

        // Won on the wheel between the stages; the one after them wins nothing, and nothing compounds.
        for (const int stage : {1, 2}) {
            ASSERT_EQ(Decide(true).gameState, GameState::TurnTrialSpin);
            wheel.*c.bonus = c.second;
            battle.StartTrialBattle();
            for (const Before& before : survivors) {
                const SoldierUnit& unit = *before.unit;
                SCOPED_TRACE(fmt::format("stage {}, {}", stage, NameOf(unit.type)));
                const int more = unit.type == JingYingQiBing ? c.riderMoreHp : c.footMoreHp;
                EXPECT_EQ(unit.hp, before.hp + more);
                EXPECT_EQ(unit.maxHp, before.maxHp + more);
                EXPECT_FLOAT_EQ(unit.runSpeed, unit.prop.runSpeed * c.runFactor);
                EXPECT_FLOAT_EQ(unit.AttackInterval(), unit.prop.attackSpeed * c.attackFactor);
                EXPECT_FLOAT_EQ(unit.SkillCooldown(), unit.prop.skillCD * c.cooldownFactor);
            }
        }
        // The cases share one wheel, so a bonus left standing would leak into the next case.
        wheel.*c.bonus = 0;
    }
}

// The whole payout is multiplied, kills and consolation alike: by 1, 2 or 4 for a defeat in the
// first, second or third stage. The campaign defeat at the end shows that the factor does not
// outlast the trial.
TEST_F(LevelServiceTest, OnlyATrialDefeatPaysByItsStage)
{
    for (const auto& [stage, factor] : {std::pair{0, 1}, {1, 2}, {2, 4}}) {
        const int kills = ReachTrialStage(stage);
        EXPECT_EQ(Decide(false).coin, (kills * 10 + 50) * factor) << stage;
    }
    EXPECT_EQ(Campaign(false).coin, 50);
}

TEST_F(LevelServiceTest, ATrialQuitOnTheRoadLeavesNothingBehind)
{
    CameraSystem& cameras = *CameraSystem::instance;
    Zone().ShowGrid(true, true);
    cameras.TranslateTo(CameraType::TrialStartBattle);
    ReachTrialStage(0);
    // The enemy is felled without Decide, so that the test stops two seconds later, when the trial
    // index is already 1 but the next stage has not been started. The player battle is then set up
    // straight from there.
    KillSide(false);
    RunFor(2);
    ASSERT_EQ(battle.GetTrialIndex(), 1);

    Zone().ShowGrid(false, false);
    cameras.TranslateTo(CameraType::BattleView);
    battle.StartPVP({MakeSoldierData(JianShi, 1, 3)});
    battle.StartPVPBattle();

    for (const auto& unit : battle.GetSoldierUnits())
        EXPECT_LT(glm::length(unit->soldierPos), 20);
    // An ordinary victory: 10 a kill plus 100, with nothing of the trial in it. Units, camera and
    // the trial index must be free of the abandoned trial as well.
    EXPECT_EQ(Decide(true).coin, Enemies() * 10 + 100);
    RunFor(2);
    EXPECT_EQ(battle.GetSoldierUnits().front()->currState, AIState::Win);
    EXPECT_LT(glm::distance(cameras.cameraMain.GetNode().position, cameras.cameraBattleView.position), 0.01f);
    ReachTrialStage(1);
    EXPECT_EQ(battle.GetTrialIndex(), 1);
}

TEST_F(LevelServiceTest, LayoutsStandOnTheLatticeAndMirrorOnThePlayersSide)
{
    Zone().levelDatabase.levelEntries = {{{{JianShi, 1, 0, 0}, {None, 1, 5, 5}, {JianShi, 1, 20, 2}}}};
    battle.StartADLevel(1, 1);

    const std::vector<Vec3> expected{{-12, 0, -4}, {12, 0, -6.4f}, {-12, 0, 8}, {12, 0, 10.4f}};
    ASSERT_EQ(battle.GetSoldierUnits().size(), expected.size());
    for (int i = 0; i < std::ssize(expected); ++i) {
        EXPECT_LT(glm::distance(battle.GetSoliderUnit(i)->soldierPos, expected[i]), 0.001f) << i;
        EXPECT_EQ(battle.GetSoliderUnit(i)->local, i < 2);
    }
    // Indexes just outside the list on either end give null rather than an invalid access.
    EXPECT_EQ(battle.GetSoliderUnit(-1), nullptr);
    EXPECT_EQ(battle.GetSoliderUnit(4), nullptr);
}

} // namespace
} // namespace fc
