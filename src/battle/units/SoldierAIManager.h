#pragma once

#include "battle/spatial/KDQuery.h"
#include "battle/spatial/KDTree.h"
#include "battle/units/BattleModifiers.h"
#include "engine/crowd/CrowdSimulator.h"

#include <vector>

namespace fc {

class ILevelService;
class SoldierUnit;

/// The battle loop: advances every unit, counts the living, decides the fight, and leads the survivors of a
/// trial stage to the next one. It owns the crowd they steer in and the index they search.
class SoldierAIManager {
public:
    explicit SoldierAIManager(ILevelService& levelService);
    SoldierAIManager(const SoldierAIManager&) = delete;
    SoldierAIManager& operator=(const SoldierAIManager&) = delete;

    /// Applies the modifiers to every unit on the field and sends them all into the fight.
    void StartBattle(const BattleModifiers& modifiers);
    void Update(float deltaTime);

    KDQuery& GetFindQuery() { return m_findQuery; }
    /// While this is set, a won trial stage is not handed over again.
    void SetClearCrowdSimulator(bool isClearCrowdSimulator)
    {
        m_isClearCrowdSimulator = isClearCrowdSimulator;
    }

private:
    struct Headcount {
        int mine = 0;
        int enemy = 0;
    };

    void AddAgent(SoldierUnit& unit);
    Headcount AdvanceUnits(float deltaTime);
    void DecideResult(Headcount living);
    void WalkToNextStage();
    void ClearCrowdSimulator();
    void MoveCamera();
    bool IsAfterStageVictoryMoveEnd();

    ILevelService& m_levelService;
    CrowdSimulator m_crowdSimulator;
    /// The position of unit i of the battle's list, which the tree is built over.
    std::vector<Vec3> m_soldierPos;
    KDTree m_findTree;
    KDQuery m_findQuery;
    bool m_isClearCrowdSimulator = false;
    /// The camera is on its way to the next trial stage.
    bool m_isMove = false;
};

} // namespace fc
