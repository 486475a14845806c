/*
 * Runs the fight frame by frame. StartBattle enters the units into the crowd and the position
 * list. Update then advances them, judges the result by the living, rebuilds the search tree and
 * steps the crowd. Position i belongs to unit i of the service's list until a won trial stage
 * empties the positions and gives the survivors new agents for their walk.
 */
#include "battle/units/SoldierAIManager.h"

#include "battle/camera/CameraSystem.h"
#include "battle/units/SoldierUnit.h"
#include "core/services/ILevelService.h"
#include "core/services/LevelData.h"
#include "engine/base/Log.h"

namespace fc {
namespace {

constexpr float kAgentTimeHorizon = 10.0f;
constexpr int kMaxNeighbours = 10;
constexpr int kLeafSize = 16;

bool IsSurvivor(const SoldierUnit& unit)
{
    // StartBattle sets `battle`, so a unit that has joined the list since then is no survivor.
    return unit.local && unit.battle && unit.hp > 0 && unit.currState != AIState::Death;
}

} // namespace

// The tree keeps a pointer to m_soldierPos and builds at once, so the vector has to stay declared
// before the tree in the class.
SoldierAIManager::SoldierAIManager(ILevelService& levelService)
    : m_levelService(levelService), m_findTree(m_soldierPos, kLeafSize)
{
}

void SoldierAIManager::StartBattle(const BattleModifiers& modifiers)
{
    // The last trial may have been abandoned in the middle of a walk.
    m_isClearCrowdSimulator = false;
    m_isMove = false;
    m_crowdSimulator.ClearAgents();
    m_soldierPos.clear();

    const SoldierUnitList& units = m_levelService.GetSoldierUnits();
    Headcount all;
    for (const auto& unit : units) {
        unit->ApplyBattleModifiers(modifiers);
        unit->SetAfterStageVictoryMoveTarget(unit->localPos);
        // Whoever walked here from the stage before made itself thin for the walk.
        unit->radius = unit->prop.radius;
        unit->battle = true;
        // Comes after the radius is restored, because the agent is given the radius of this
        // moment.
        AddAgent(*unit);
        m_soldierPos.push_back(unit->soldierPos);
        // Counts the whole list, while AdvanceUnits leaves out the dead and the enemies who wait
        // for a later stage.
        ++(unit->local ? all.mine : all.enemy);
    }

    LevelData& levelData = m_levelService.GetLevelData();
    levelData.myUnitMaxNum = all.mine;
    levelData.enemyUnitMaxNum = all.enemy;
    // Units search while they advance, and Update rebuilds only afterwards, so the first frame
    // needs the new positions in the tree already.
    m_findTree.Rebuild();
    m_findQuery.Attach(m_findTree, units);
}

void SoldierAIManager::AddAgent(SoldierUnit& unit)
{
    // The fallen of an earlier trial stage are still in the list, and must not stand in anyone's way.
    const bool isDead = unit.currState == AIState::Death;
    unit.index = m_crowdSimulator.AddAgent({.position = unit.soldierPos,
                                            .radius = unit.radius,
                                            .layer = isDead ? AvoidanceLayer::DeadAgent : unit.layer,
                                            .collidesWith = unit.collidesWith,
                                            .agentTimeHorizon = kAgentTimeHorizon,
                                            .maxNeighbours = kMaxNeighbours});
    unit.JoinCrowd(m_crowdSimulator, unit.index);
}

void SoldierAIManager::Update(float deltaTime)
{
    // During this pass the tree is the one the previous frame left, so a unit's place in the list
    // does not change what the tree holds for it.
    const Headcount living = AdvanceUnits(deltaTime);
    if (!m_levelService.IsBattleOver()) {
        DecideResult(living);
        m_findTree.Rebuild();
        m_crowdSimulator.Step(deltaTime);
    }

    LevelData& levelData = m_levelService.GetLevelData();
    levelData.myUnitNum = living.mine;
    levelData.enemyUnitNum = living.enemy;
}

SoldierAIManager::Headcount SoldierAIManager::AdvanceUnits(float deltaTime)
{
    const SoldierUnitList& units = m_levelService.GetSoldierUnits();
    // The sizes differ once a won stage has emptied the positions or units have joined the list.
    // Writing by index could then run past the end.
    const bool tracksPositions = !m_levelService.IsBattleOver() && units.size() == m_soldierPos.size();
    Headcount living;
    for (std::size_t i = 0; i < units.size(); ++i) {
        SoldierUnit& unit = *units[i];
        unit.Update(deltaTime, m_findQuery);
        // Five living enemies of whom two are temporary count as three. The player's temporary
        // units do count.
        if (unit.currState != AIState::Death && (unit.local || !unit.isTemporary))
            ++(unit.local ? living.mine : living.enemy);
        if (tracksPositions)
            m_soldierPos[i] = unit.soldierPos;
    }
    return living;
}

void SoldierAIManager::DecideResult(Headcount living)
{
    const BattleType battleType = m_levelService.GetBattleType();
    // A Show battle is never decided here. Any other goes on while both sides have someone living.
    if (battleType == BattleType::Show || (living.mine > 0 && living.enemy > 0))
        return;

    if (battleType == BattleType::Trial) {
        // Without a walk the stage ends at once through Win below. With one, survivors set off and
        // Win waits for their arrival; if nobody is left, the fight falls through to a defeat.
        if (!m_levelService.IsAfterStageVictoryNeedMove())
            m_levelService.SetTrialIndex(m_levelService.GetTrialIndex() + 1);
        else if (living.mine > 0)
            return WalkToNextStage();
    }
    // If both sides fall in the same frame, 0 against 0, the player loses.
    m_levelService.Win(living.mine > 0);
}

// Called again each frame until everyone has arrived. The two flags let the handover and the
// camera move happen once, while the arrival is asked for every time.
void SoldierAIManager::WalkToNextStage()
{
    ClearCrowdSimulator();
    MoveCamera();
    if (!IsAfterStageVictoryMoveEnd())
        return;
    m_levelService.Win(true);
    m_levelService.SetBattleOver(true);
    m_isMove = false;
}

void SoldierAIManager::ClearCrowdSimulator()
{
    if (m_isClearCrowdSimulator)
        return;
    m_isClearCrowdSimulator = true;
    m_levelService.EnterTurn(m_levelService.GetTrialIndex() + 1);

    Log::Debug("清理寻路数据______________________");
    // Clearing the crowd voids the agents that units still hold, so each unit must either get a
    // new one or let go of the old.
    m_crowdSimulator.ClearAgents();
    for (const auto& unit : m_levelService.GetSoldierUnits()) {
        if (IsSurvivor(*unit))
            AddAgent(*unit);
        else
            unit->LeaveCrowd();
    }

    // Nobody is to be found until the next stage starts: its enemies already stand there.
    m_soldierPos.clear();
    m_findTree.Rebuild();
}

void SoldierAIManager::MoveCamera()
{
    if (m_isMove)
        return;
    Log::Debug("开始移动相机___________________________");
    m_isMove = true;
    CameraSystem::instance->TrialStartBattleMoveCamera(m_levelService.GetTrialIndex());
}

bool SoldierAIManager::IsAfterStageVictoryMoveEnd()
{
    // Every survivor is asked, because being asked is what starts its walk.
    bool haveAllArrived = true;
    for (const auto& unit : m_levelService.GetSoldierUnits()) {
        if (IsSurvivor(*unit) && !unit->GetAfterStageVictoryMoveEnd())
            haveAllArrived = false;
    }
    return haveAllArrived;
}

} // namespace fc
