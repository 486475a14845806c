/*
 * Drives whole battles through the battle service: how they are won or lost, how the survivors of
 * a trial stage march to the next, and what must not carry over into a later battle. SetArmy
 * stores the player's army first, and a Start call for the level and one for the battle follow.
 * After that, tests step frames until the recorded game state changes. Several of them break off
 * midway, since marches, missiles and buffers under way are what could leak into the next fight.
 */
#include "battle/camera/CameraSystem.h"
#include "engine/scene/Camera.h"
#include "support/FightTest.h"

#include <set>

namespace fc {
namespace {

class SoldierAIManagerTest : public FightTest {
protected:
    /// A group of every type, the heroes in front.
    static std::vector<SoldierData> EveryType(int level)
    {
        std::vector<SoldierData> army;
        // The size is read before push_back adds to it, so the slots count down to 0: three types
        // would get 2, 1 and 0.
        for (const SoldierType type : kSoldierTypes)
            army.push_back({type, level, static_cast<int>(kSoldierTypes.size() - army.size()) - 1});
        return army;
    }

    // The enemy is a copy of the player's saved army, so SetArmy has to come first and both sides
    // are equally strong.
    void StartAgainstOwnArmy()
    {
        battle.StartPVP(save.GetMySoldierData());
        battle.StartPVPBattle();
    }

    /// As the skill panel does in automatic mode.
    void CastReadyUltimates()
    {
        for (const auto& unit : battle.GetMySoldierUnits()) {
            if (unit->IsHero() && unit->curEnergyPoint >= unit->prop.maxEnergyPoint)
                CastUltimate(unit->prop.ultimateSkill);
        }
    }

    // Returns as soon as the enemies are killed; the march to the next stage happens in the frames
    // the caller runs afterwards.
    void WinFirstTrialStage()
    {
        battle.StartTrialLevel(1);
        battle.StartTrialBattle();
        RunFrames();
        KillSide(false);
    }
};

TEST_F(SoldierAIManagerTest, WhenTheLastOfBothSidesFallTogetherItIsADefeat)
{
    Friend(Post(), {});
    Enemy(Post(), {0, 0, 5});
    // A temporary unit is on the field but is left out of the enemy count, which stays at 1.
    Enemy(Post(), {0, 0, 9}).isTemporary = true;
    Start();
    RunFrames();
    EXPECT_EQ(battle.GetLevelData().enemyUnitNum, 1);

    // No frame runs between the two deaths, so the battle finds both sides beaten at the same
    // moment.
    battle.GetSoliderUnit(0)->Kill();
    battle.GetSoliderUnit(1)->Kill();
    EXPECT_FALSE(FightOn().win);
}

TEST_F(SoldierAIManagerTest, TheSurvivorsOfATrialStageWalkToTheirOwnPlacesOnTheNext)
{
    SetArmy(
        {{SoldierType::JianShi, 3, 0}, {SoldierType::QiBing, 3, 10}, {SoldierType::JingYingQiBing, 1, 20}});
    // A coarse and a fine frame length show that the places reached do not depend on the frame
    // rate. The second pass also starts a new trial on top of the first.
    for (const double frame : {1.0 / 30, 1.0 / 120}) {
        WinFirstTrialStage();
        battle.GetSoliderUnit(0)->Kill();
        RunFrames();
        // Burnt to death, say, just as the march begins.
        battle.GetSoliderUnit(1)->Kill();
        // A list of its own, so the checks after the march cover the same units whatever the
        // battle does with its list meanwhile.
        const SoldierUnitList survivors = battle.GetMySoldierUnits();
        RunFor(1);
        EXPECT_EQ(battle.GetSoliderUnit(1)->currState, AIState::Death);
        CastUltimate(SoldierSkill::ShengGuangBiHu);
        EXPECT_GT(survivors.back()->curEnergyPoint, 0) << "nobody casts on the march";

        EXPECT_EQ(FightOn(frame).gameState, GameState::TurnTrialSpin);
        battle.StartTrialBattle();
        for (const auto& unit : survivors) {
            // Index 1 is the second stage; a unit's place there is that of its slot plus its own
            // offset within the group.
            const Vec3 place = Zone().GetUnitPos(unit->slot, true, 1) + unit->localPos;
            EXPECT_LT(glm::distance(unit->soldierPos, place), 0.15f);
            EXPECT_EQ(unit->radius, unit->prop.radius);
        }
    }
}

TEST_F(SoldierAIManagerTest, OnAFastScreenNobodyJumpsTheEndOfTheRoad)
{
    constexpr double kFastFrame = 1.0 / 144;
    SetArmy({{SoldierType::GongBing, 3, 45}});
    WinFirstTrialStage();

    const SoldierUnit& archer = *battle.GetSoliderUnit(0);
    float longestStep = 0;
    // Stops at the first change of state; the 30 seconds keep a march that never ends from hanging
    // the test, and the size check then fails.
    for (double time = 0; states.empty() && time < 30; time += kFastFrame) {
        const Vec3 before = archer.soldierPos;
        engine.Step(kFastFrame);
        longestStep = std::max(longestStep, glm::distance(before, archer.soldierPos));
    }
    EXPECT_EQ(states.size(), 1u);
    // At 144 frames a second a step of 0.1 equals a speed of 14.4, so a sudden jump onto the final
    // place would show up here.
    EXPECT_LT(longestStep, 0.1f);
}

TEST_F(SoldierAIManagerTest, APauseDuringTheWalkMovesNobody)
{
    SetArmy({{SoldierType::JianShi, 1, 3}});
    WinFirstTrialStage();
    RunFor(1);
    const Vec3 pausedAt = battle.GetSoliderUnit(0)->soldierPos;
    engine.clock.timeScale = 0;
    // The comparison is exact: with game time at zero not even a tiny step is allowed.
    RunFor(30);
    EXPECT_EQ(battle.GetSoliderUnit(0)->soldierPos, pausedAt);
}

TEST_F(SoldierAIManagerTest, ATrialAbandonedOnTheMarchDoesNotSpoilTheNext)
{
    SetArmy({{SoldierType::JianShi, 1, 3}});
    WinFirstTrialStage();
    RunFor(1);
    battle.StartLevel(1);
    CameraSystem::instance->TranslateTo(CameraType::BattleView);
    // Gives the camera time to settle, and anything left of the abandoned march time to show
    // itself, before the position is noted.
    RunFor(3);
    const Node& camera = engine.scene.mainCamera->GetNode();
    const float cameraZ = camera.WorldPosition().z;

    WinFirstTrialStage();
    EXPECT_EQ(FightOn().gameState, GameState::TurnTrialSpin);
    // One stage has been won since the new start, so a march left over from the first trial must
    // not have advanced the index as well.
    EXPECT_EQ(battle.GetTrialIndex(), 1);
    EXPECT_NE(camera.WorldPosition().z, cameraZ);
}

TEST_F(SoldierAIManagerTest, NothingUnderWayReachesIntoTheNextBattle)
{
    SetArmy(EveryType(9));
    // The battle is cut off at 1.5, 3 and 5 seconds, because each pass waits one second more and
    // casts a second time.
    for (const double secondsIn : {0.5, 2.0, 4.0}) {
        StartAgainstOwnArmy();
        for (const auto& unit : battle.GetSoldierUnits())
            unit->neverDead = true;
        // A screen may hold on to units, which then outlive their battle.
        const SoldierUnitList remembered = secondsIn > 3 ? battle.GetMySoldierUnits() : SoldierUnitList{};
        for (const double wait : {secondsIn, 1.0}) {
            RunFor(wait);
            for (const auto& unit : battle.GetMySoldierUnits())
                CastUltimate(unit->prop.ultimateSkill);
        }
        // The product is above zero only if each of the three effects is on show, which proves
        // that there is something to leak.
        ASSERT_GT(Shown("HanBingJianYu") * Shown("ShenHuo") * Shown("WuDi"), 0);
        std::vector<std::pair<bool, Vec3>> places;
        for (const auto& unit : battle.GetSoldierUnits())
            places.emplace_back(unit->local, unit->soldierPos);

        battle.StartPVP({});
        std::vector<SoldierUnit*> bystanders;
        // Loops over a copy, because removing a unit changes the battle's own list.
        for (const auto& unit : SoldierUnitList(battle.GetSoldierUnits()))
            battle.RemoveSoldierUnit(*unit);
        // Harmless units take the exact places of the old ones, where a stray missile or a
        // leftover burn would hurt them.
        for (const auto& [local, position] : places)
            bystanders.push_back(local ? &Friend(Post(), position) : &Enemy(Post(), position));
        Start();
        RunFor(6);

        EXPECT_EQ(std::ranges::count_if(bystanders, [](const SoldierUnit* unit) { return Lost(*unit) > 0; }),
                  0);
        EXPECT_EQ(Shown(), 0);
    }
}

TEST_F(SoldierAIManagerTest, AFightOfEveryTypeEndsAndShowsEverySkillAndMissile)
{
    SetArmy(EveryType(7));
    StartAgainstOwnArmy();
    // Nobody may die during the 750 frames, or a type could be gone before its skill or missile
    // has been seen.
    for (const auto& unit : battle.GetSoldierUnits())
        unit->neverDead = true;

    std::set<std::string> unseen;
    for (const auto& entry : effects.dataBase.entries)
        unseen.insert(entry.name);
    for (int frame = 0; frame < 750; ++frame) {
        RunFrames();
        // Not before everyone has gathered energy: the taunt sends the enemy running from the knight.
        if (frame == 600)
            CastReadyUltimates();
        // Looks in each frame, since a short effect could come and go between two spaced checks.
        effects.ForEachEffect(
            [&](const Effect& effect) { unseen.erase(effects.dataBase.entries[effect.entry].name); });
    }
    // The board's effects, and the two that no row of the tables asks for.
    EXPECT_THAT(unseen, testing::UnorderedElementsAre("CallHero", "BornHero", "MergeTips", "MergedBorn",
                                                      "RedHuoJianBing", "ShengGuang"));

    // Lets units die again; otherwise the fight could not reach its end.
    for (const auto& unit : battle.GetSoldierUnits())
        unit->neverDead = false;
    EXPECT_EQ(FightOn().gameState, GameState::BattleOver);
}

TEST_F(SoldierAIManagerTest, TwoBlocksOfSwordsmenMeetInAFront)
{
    std::vector<SoldierData> army;
    for (int slot = 0; slot < 21; ++slot)
        army.push_back({SoldierType::JianShi, 9, slot});
    SetArmy(army);
    StartAgainstOwnArmy();
    RunFor(5);

    const SoldierUnitList& units = battle.GetSoldierUnits();
    const float middle = (Zone().myPos.position.z + Zone().enemyPos.position.z) / 2;
    int striking = 0;
    for (const auto& unit : units) {
        if (unit->hp == 0)
            continue;
        striking += unit->currState == AIState::Attack;
        // The sign makes an advance past the middle positive for both sides. With the middle at
        // 10, an enemy at z = 7 gives (7 - 10) * -1 = 3, which is too far.
        EXPECT_LT((unit->soldierPos.z - middle) * (unit->local ? 1 : -1), 2) << "broke through";
        for (const auto& other : units) {
            // Two equal circles touch at 2 radii, so 1.5 leaves the crowd some room to squeeze
            // together.
            const bool overlaps = glm::distance(unit->soldierPos, other->soldierPos) < unit->radius * 1.5f;
            ASSERT_FALSE(other != unit && other->hp > 0 && overlaps);
        }
    }
    EXPECT_GT(striking, 30);
}

} // namespace
} // namespace fc
