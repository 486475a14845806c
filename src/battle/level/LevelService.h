/*
 * Ties the parts of a battle together behind one interface and holds the state they share. `Init`
 * comes first, because the board, the armies, the AI manager and the rewards do not exist before
 * it. Then a set-up method fills the field, the start method of the same mode begins the fight,
 * `Update` drives it, and `Win` ends it. In a trial, `EnterTurn`, `Win` and `StartTrialBattle`
 * follow one another until no stage is left. Many methods only pass the call on to the part that
 * owns the data.
 */
#pragma once

#include "battle/board/DeploymentBoard.h"
#include "battle/level/Armies.h"
#include "battle/level/BattleRewards.h"
#include "battle/units/SoldierAIManager.h"

#include <optional>

namespace fc {

/// Leads a battle from set-up through the fight to its result. The units are kept by `Armies`, the groups by
/// `DeploymentBoard` and the pay by `BattleRewards`; `SoldierAIManager` runs the fight.
class LevelService : public ILevelService {
public:
    // Only keeps the engine. Nearly all other methods reach through members that `Init` fills.
    explicit LevelService(Engine& engine) : m_engine(engine) {}

    void Init() override;
    void Update(float deltaTime) override;

    void StartShowLevel() override;
    void StartLevel(int level) override;
    void StartTrialLevel(int level) override;
    void StartADLevel(int levelMy, int levelEnemy) override;
    void StartPVP(const SoldierDatas& remoteSoldiers) override;
    void StartBossLevel(SoldierType type, int level, int bossCoin, float bossHPAdd,
                        int bossWinHeroLevel) override;
    void BossBattleSpin(int boss, float delay) override;

    void StartBattle() override;
    void StartTrialBattle() override;
    void StartPVPBattle() override;
    void StartBossBattle() override;

    void Win(bool win) override;
    void OnDead(SoldierUnit& unit, bool local) override;
    bool IsBattleOver() const override { return m_isBattleOver; }
    // Changes the flag alone: no pay, no message and no shutdown of units, which are the work of
    // `Win`.
    void SetBattleOver(bool isOver) override { m_isBattleOver = isOver; }
    BattleType GetBattleType() const override { return m_battleType; }
    LevelData& GetLevelData() override { return m_levelData; }
    int GetLoseCount() const override { return m_rewards->GetLoseCount(); }
    // Between `StartBossLevel` and `StartBossBattle` this is the boss's base coin, not yet what a
    // kill pays.
    int GetKillCoin() const override { return m_rewards->killCoin; }
    void SetKillCoin(int killCoin) override { m_rewards->killCoin = killCoin; }
    float GetBossHpPercent() const override { return m_bossHpPercent; }
    void SetBossHpPercent(float bossHpPercent) override { m_bossHpPercent = bossHpPercent; }
    int GetBossHp() const override { return m_bossHp; }
    void SetBossHp(int bossHp) override { m_bossHp = bossHp; }

    bool IsAfterStageVictoryNeedMove() const override { return m_isAfterStageVictoryNeedMove; }
    void EnterTurn(int index) override;
    // After `EnterTurn` this is already the stage to come, even though its fight has not begun.
    int GetTrialIndex() const override { return m_trialIndex; }
    void SetTrialIndex(int index) override { m_trialIndex = index; }

    std::shared_ptr<SoldierUnit> AddSoliderUnit(bool tmp, Vec3 size, const SoldierProp& prop, bool local,
                                                Vec3 centerPos, Quat rot, Vec3 localPos, int killCoin,
                                                int slot) override;
    void RemoveSoldierUnit(SoldierUnit& unit) override { m_armies->Remove(unit); }
    // A reference to the list itself, which changes as units are added and removed.
    // `GetMySoldierUnits` returns a list of its own.
    const SoldierUnitList& GetSoldierUnits() const override { return m_armies->Units(); }
    SoldierUnitList GetMySoldierUnits() const override { return m_armies->LivingOfPlayer(); }
    // Null if there is no such unit, so test the result as `Damage` does.
    SoldierUnit* GetSoliderUnit(int id) const override { return m_armies->At(id); }
    KDQuery& GetFindQuery() override { return m_soldierAIManager->GetFindQuery(); }
    void Damage(int index, int damage, ElementAttr initiatorEA) override;
    float GetElementAddition(ElementAttr selfEA, ElementAttr enemyEA) const override;
    int ElementDamage(int damage, ElementAttr selfEA, ElementAttr enemyEA) const override;

    void AddDragGroup(SoldierDataPtr data, bool merged, bool bounceAnim, float delayShowTime,
                      bool tmp) override;
    DragGroup* AddDragGroupToTouch(SoldierDataPtr data, bool isNeedUpdateData) override;
    void AddSoldierInLevel(SoldierDataPtr data, bool tmp, float delayShowTime, bool isSpin) override;
    void AddNeverDeadSoldierInLevel(SoldierDataPtr data) override
    {
        m_board->AddNeverDeadSoldierInLevel(data);
    }
    void RemoveDragGroup(DragGroup& unit) override { m_board->RemoveDragGroup(unit); }
    bool RemoveDragGroupInCard(DragGroup& unit) override { return m_board->RemoveDragGroupInCard(unit); }
    void RemoveAllDragGroup(bool isCollectionHero) override { m_board->RemoveAllDragGroup(isCollectionHero); }
    void UpdateDragGroup(DragGroup& unit) override { m_board->UpdateDragGroup(unit); }
    void AutoMergedAll() override { m_board->AutoMergedAll(); }
    void Upgrade(SoldierDataPtr one, SoldierDataPtr two) override { m_board->Upgrade(one, two); }

    bool HaveUnitInSlot(int slot) const override { return m_board->GroupInSlot(slot) != nullptr; }
    bool IsIdleUnitInSlot() const override { return m_board->IsIdleUnitInSlot(); }
    int GetEmptySlot() const override { return m_board->GetEmptySlot(); }
    bool IsSameTypeHeroInBattle(SoldierType type) const override { return m_board->HasGroupOfType(type); }
    bool IsCurSoldierInBattle(const DragGroup& unit) const override { return m_board->Holds(unit); }
    int GetInBattleSoldierNum(bool isIncludeHero) const override;
    // Heroes count as well, so a hero alone is enough to make this true.
    bool IsSoldierInBattle() const override { return GetInBattleSoldierNum(true) > 0; }
    bool IsNeedSoldierBarracksUpperLimitTips(int needSlotNum, bool isTips) override;

    /// How far `currLevel` lies on the way from `startLevel` to `endLevel`.
    static float LevelDiffcultAdd(int currLevel, int startLevel, int endLevel);

    /// Destroys the board with its pooled groups; only a new `Init` makes the service usable again.
    void Dispose();

private:
    /// The first step of every set-up: an empty field on which no fight runs. What is placed next pops in.
    void ClearField(bool isTrial);
    void PlaceCampaignEnemies(int level);
    void CreationTrialEnemySoldier(int stage, bool isTemporary);
    // False for all numbers outside a trial, as the list is empty then. `ssize` is signed, which
    // keeps the comparison with an int free of wrap-around.
    bool HasTrialStage(int stage) const { return stage >= 0 && stage < std::ssize(m_pveTrialEnemyDataDic); }
    Routine DoBossBattleSpin(int boss, float delay);

    void StartFromBoard(BattleType type, int level);
    // The default of 1 is what arena and boss fights get; `StartFromBoard` passes the factor kept
    // by `BattleRewards`.
    void StartFight(BattleType type, int killCoinBase, float levelHpAdd, float levelAttackAdd,
                    float failHelp = 1);

    /// Tells the player's units where to walk once the stage in hand is won.
    void MoveDragGroupDic(int nextStage);
    void RefreshBossHp();

    void DeclareVictory();
    void OpenTurnTrialSpin();

    Engine& m_engine;
    // Shared with `BattleRewards` by reference and open to callers through `GetLevelData`. It must
    // stay declared before `m_rewards`, so that it is destroyed after it.
    LevelData m_levelData;

    // From `Init` on.
    IUserDataService* m_userDataService = nullptr;
    IGameDataService* m_gameDataService = nullptr;
    Ref<BattleZoneProp> m_zone;
    Ref<DeploymentBoard> m_board;
    // Optional, like the two below, because they can only be built in `Init`, once the scene's
    // zone is known.
    std::optional<SoldierAIManager> m_soldierAIManager;
    std::optional<Armies> m_armies;
    std::optional<BattleRewards> m_rewards;

    // True from set-up until the fight starts, and again after `Win`. `EnterTurn` sets it to false
    // for the next trial stage.
    bool m_isBattleOver = true;
    // The mode of the fight started last. A set-up other than the demonstration leaves it alone,
    // so it is not yet the new mode while armies are being placed.
    BattleType m_battleType = BattleType::PVE;

    // What the boss has left as a share from its full hit points, 1 being unhurt.
    float m_bossHpPercent = 0;
    // The boss's full hit points, not what is left of them.
    int m_bossHp = 1;
    // Kept from `StartBossLevel` until `StartBossBattle` turns it into a modifier.
    float m_bossHPAdd = 0;
    // Kept from the set-up until the result is published, where it goes along with the hero box.
    int m_bossWinHeroLevel = 0;

    // One layout for each stage of the trial in hand, loaded together at its set-up.
    std::vector<LevelDatabase::Layout> m_pveTrialEnemyDataDic;
    // Counts from 0. `EnterTurn` raises it, also past the last stage, and `ClearField` sets it
    // back.
    int m_trialIndex = 0;
    // True from the set-up of a trial until its last stage starts, when `MoveDragGroupDic` finds
    // no further stage.
    bool m_isAfterStageVictoryNeedMove = false;
};

} // namespace fc
