/*
 * Carries a battle through set-up, fight and result. The set-up methods clear the field and place
 * both armies; the start methods meet in `StartFight`, which gathers the modifiers and hands them
 * to the AI manager. `Win` closes the fight, asks `BattleRewards` for the pay and publishes the
 * result as a game state message. A trial goes through the fight and `Win` once per stage, with
 * `EnterTurn` in between to bring on the next enemies. Values that a fight needs from its set-up
 * wait in members or in the user data.
 */
#include "battle/level/LevelService.h"

#include "battle/drawing/SoldierRenderManager.h"
#include "battle/field/BattleZoneProp.h"
#include "battle/level/BossChallenge.h"
#include "battle/units/Amounts.h"
#include "battle/units/Elements.h"
#include "battle/units/IKillUI.h"
#include "battle/units/SoldierUnit.h"
#include "core/messages/GameStateMessages.h"
#include "core/services/IGameDataService.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"

namespace fc {
namespace {

/// Beyond this level, every level makes the enemy some percent stronger.
constexpr int kLastPlainLevel = 800;

float Share(int percent)
{
    return static_cast<float>(percent) * 0.01f;
}

// The share by which the enemy of a level is stronger, cut to whole percents. Up to level 800
// `max` makes the difference 0; level 810 counts 10 levels.
float LevelStrength(int level, const LevelProp& levelProp)
{
    const double levelsBeyond = std::max(level, kLastPlainLevel) - kLastPlainLevel;
    return Share(TruncateAmount(levelProp.strength1000 * levelsBeyond));
}

// Turns the wheel's percents into what the fight works with. Most are plain shares, 25 becoming
// 0.25. The two speed-ups become factors below 1: 25 gives 1 / 1.25 = 0.8, and no bonus gives 1.
BattleModifiers WheelBonuses(const LevelData& wheel)
{
    return {.myHPAdd = Share(wheel.tianShenHuYouSpin),
            .myAttackAdd = Share(wheel.shiQiGaoZhangSpin),
            .enemyHPReduce = Share(wheel.tianShenZuZhouSpin),
            .yiDongJiaSuAdd = Share(wheel.yiDongJiaSuSpin),
            .gongJiJiaSuAdd = 1 / (1 + Share(wheel.gongJiJiaSu)),
            .qiBingHuJiaAdd = Share(wheel.qiBingHuJia),
            .jiNengTiSuAdd = 1 / (1 + Share(wheel.jiNengTiSu))};
}

} // namespace

void LevelService::Init()
{
    // Checked before anything is built, since the board and the armies below both take the zone by
    // reference.
    m_zone = BattleZoneProp::instance;
    if (!m_zone)
        throw Error("the battle service needs a scene with a BattleZoneProp");

    m_userDataService = &m_engine.services.Resolve<IUserDataService>();
    m_gameDataService = &m_engine.services.Resolve<IGameDataService>();
    m_board = m_zone->GetNode().AddChild("Board").Add<DeploymentBoard>(*m_zone);
    m_soldierAIManager.emplace(*this);
    m_armies.emplace(m_engine, *this, *m_zone);
    // `BattleRewards` keeps a reference to `m_levelData`, so it sees later changes to it without
    // being told.
    m_rewards.emplace(m_engine.services, m_levelData);
    SoldierRenderManager::instance->Init(m_armies->Units());
}

void LevelService::Dispose()
{
    // Without a board there is nothing to take down, so a call before `Init` does no harm.
    if (!m_board)
        return;
    m_board->ClearDragUnit();
    m_board->GetNode().Destroy();
}

void LevelService::Update(float deltaTime)
{
    m_soldierAIManager->Update(deltaTime);
    // Read after the AI has moved on, so that the boss's share of hit points belongs to this step.
    if (m_battleType == BattleType::Boss)
        RefreshBossHp();
}

// Sets up a demonstration and starts it at once, without `StartFight`: no wheel bonus, no level
// strength and a wheel factor of 1 for the coins.
void LevelService::StartShowLevel()
{
    ClearField(false);
    m_armies->PlaceDemonstration();
    m_soldierAIManager->StartBattle({});
    m_isBattleOver = false;
    m_battleType = BattleType::Show;
    m_rewards->SetKillCoin(m_gameDataService->GetLevelProp().killCoin, 1);
}

void LevelService::StartLevel(int level)
{
    // Stored first because `StartBattle` does not get the level passed; it reads it back from the
    // user data to work out the enemy's strength.
    m_userDataService->SetLevel(level);
    ClearField(false);
    m_board->PlaceSavedArmy();
    PlaceCampaignEnemies(level);
}

void LevelService::StartTrialLevel(int level)
{
    m_userDataService->SetTrialLevel(level);
    ClearField(true);
    m_board->PlaceSavedArmy();
    // Must come after `ClearField`, which empties this list. All stages are loaded here, but only
    // the first is placed.
    m_pveTrialEnemyDataDic = m_zone->levelDatabase.LoadTrialLevel(level);
    CreationTrialEnemySoldier(0, false);
}

void LevelService::StartADLevel(int levelMy, int levelEnemy)
{
    // Level 1 keeps `StartBattle` from adding strength to the enemy, whatever layouts the two
    // numbers choose.
    m_userDataService->SetLevel(1);
    ClearField(false);
    m_armies->PlaceLayout(m_zone->levelDatabase.LoadLevel(levelMy), m_zone->myPos.position, true);
    PlaceCampaignEnemies(levelEnemy);
}

void LevelService::StartPVP(const SoldierDatas& remoteSoldiers)
{
    ClearField(false);
    m_armies->PlaceRecords(m_userDataService->GetMySoldierData(), true);
    m_armies->PlaceRecords(remoteSoldiers, false);
}

void LevelService::StartBossLevel(SoldierType type, int level, int bossCoin, float bossHPAdd,
                                  int bossWinHeroLevel)
{
    ClearField(false);
    m_zone->ShowGrid(false, false);
    m_armies->PlaceRecords(m_userDataService->GetMySoldierData(), true);
    m_armies->PlaceBoss(type, level);
    m_bossHPAdd = bossHPAdd;
    m_bossWinHeroLevel = bossWinHeroLevel;
    // Parks the base coin where `StartBossBattle` picks it up; `SetKillCoin` then puts the fight's
    // own value in its place.
    m_rewards->killCoin = bossCoin;
    m_rewards->MeetBoss(type);
}

void LevelService::ClearField(bool isTrial)
{
    m_board->ClearDragUnit();
    m_armies->Clear();
    m_rewards->ForgetKills();
    m_zone->UseGrid(isTrial);
    m_isBattleOver = true;
    SoldierRenderManager::instance->DoSoldierPop();

    // Drops the stages of an earlier trial, so that `HasTrialStage` answers no until
    // `StartTrialLevel` loads new ones.
    m_pveTrialEnemyDataDic.clear();
    m_trialIndex = 0;
    m_isAfterStageVictoryNeedMove = isTrial;
    m_soldierAIManager->SetClearCrowdSimulator(false);
}

void LevelService::PlaceCampaignEnemies(int level)
{
    m_armies->PlaceLayout(m_zone->levelDatabase.LoadLevel(level), m_zone->enemyPos.position, false);
}

// Places the enemies of a stage at that stage's own anchor. `isTemporary` makes them wait, which
// they do until `OpenTurnTrialSpin` releases them.
void LevelService::CreationTrialEnemySoldier(int stage, bool isTemporary)
{
    if (!HasTrialStage(stage))
        return;
    m_armies->PlaceLayout(m_pveTrialEnemyDataDic[stage], m_zone->GetTrialEnemyAnchor(stage).position, false);
    m_armies->SetEnemiesWaiting(isTemporary);
}

void LevelService::BossBattleSpin(int boss, float delay)
{
    m_engine.executor.Run(DoBossBattleSpin(boss, delay));
}

// Runs on the engine's executor, so the caller goes on at once while this waits. It uses the
// service after the delay, which must therefore outlive it.
Routine LevelService::DoBossBattleSpin(int boss, float delay)
{
    co_await Seconds(delay);
    if (boss < 0 || boss >= std::ssize(kBossChallenges))
        co_return;

    // `boss` counts from 0. Index 1 is the boss with 4000 base coins, and through the table's
    // member pointers it uses up a ticket of `GetBoss2Count`.
    const BossChallenge& challenge = kBossChallenges[boss];
    MessageHub::Publish(GotoGameStateMessage::BossSpin(
        this, challenge.type, kMaxSoldierLevel, challenge.baseCoin, challenge.hpAdd, challenge.winHeroLevel));
    (m_userDataService->*challenge.setTickets)((m_userDataService->*challenge.getTickets)() - 1);
}

void LevelService::StartBattle()
{
    StartFromBoard(BattleType::PVE, m_userDataService->GetLevel());
}

void LevelService::StartTrialBattle()
{
    StartFromBoard(BattleType::Trial, m_userDataService->GetTrialLevel());
    // The units learn their next place while the stage is still fought: in stage 0 they get their
    // cells of stage 1.
    MoveDragGroupDic(m_trialIndex + 1);
}

void LevelService::StartPVPBattle()
{
    StartFight(BattleType::PVP, m_gameDataService->GetLevelProp().killCoin, 0, 0);
}

void LevelService::StartBossBattle()
{
    // The boss gets extra hit points but no extra attack, and no help factor applies.
    StartFight(BattleType::Boss, m_rewards->killCoin, m_bossHPAdd, 0);
    // Fills in the values of the new boss before the first `Update`, in place of those of an
    // earlier fight.
    RefreshBossHp();
}

// Level 15 between 10 and 20 gives 0.5. The result is not clamped, so level 25 gives 1.5, and the
// two ends must differ.
float LevelService::LevelDiffcultAdd(int currLevel, int startLevel, int endLevel)
{
    return static_cast<float>(currLevel - startLevel) / static_cast<float>(endLevel - startLevel);
}

void LevelService::StartFromBoard(BattleType type, int level)
{
    const LevelProp& levelProp = m_gameDataService->GetLevelProp();
    const float strength = LevelStrength(level, levelProp);
    // Campaign and trial fights use the same strength for hit points and attack, and are the ones
    // that take the help factor.
    StartFight(type, levelProp.killCoin, strength, strength, m_rewards->FailHelp());
    m_userDataService->Save(false);
}

void LevelService::StartFight(BattleType type, int killCoinBase, float levelHpAdd, float levelAttackAdd,
                              float failHelp)
{
    // Also where no army was deployed: a guest hero's group would hold its soldier on its cell all fight
    // long.
    m_board->ClearDragUnit();

    BattleModifiers modifiers = WheelBonuses(m_levelData);
    modifiers.levelHpAdd = levelHpAdd;
    modifiers.levelAttackAdd = levelAttackAdd;
    modifiers.failHelp = failHelp;
    m_soldierAIManager->StartBattle(modifiers);
    m_isBattleOver = false;
    m_battleType = type;
    // The start screen's flag stands still on the way, and a card can run out between two trial stages.
    m_levelData.doubleCoin = m_userDataService->GetDoubleCoinRemain() > 0;
    // Comes after the card flag has been refreshed, since `BattleRewards` reads the same
    // `m_levelData`.
    m_rewards->SetKillCoin(killCoinBase, m_levelData.jinBiSpin);
}

// Gives the player's units their own slot on the grid of `nextStage`, which keeps the formation.
// Past the last stage there is nowhere to go, so the walk is switched off.
void LevelService::MoveDragGroupDic(int nextStage)
{
    if (nextStage >= BattleZoneProp::kTrialStageCount) {
        m_isAfterStageVictoryNeedMove = false;
        return;
    }
    for (const auto& unit : GetSoldierUnits()) {
        if (unit->local)
            unit->SetAfterStageVictoryMoveTarget(m_zone->GetUnitPos(unit->slot, true, nextStage));
    }
}

void LevelService::RefreshBossHp()
{
    // With no enemy left the last values stay, and `Win` can still pass the share to `Defeat`. The
    // casts avoid a whole-number division: 750 of 3000 gives 0.25.
    if (const SoldierUnit* boss = m_armies->FirstEnemy()) {
        m_bossHpPercent = static_cast<float>(boss->hp) / static_cast<float>(boss->maxHp);
        m_bossHp = boss->maxHp;
    }
}

// Moves a trial on to stage `index`. It has to run before `Win(true)`, because `DeclareVictory`
// takes `m_trialIndex` for the stage to come. `index` should be the old `m_trialIndex` plus 1, for
// the count and the placed stage to agree.
void LevelService::EnterTurn(int index)
{
    ++m_trialIndex;
    // After the last stage only the count goes up. That is how `DeclareVictory` finds out that the
    // trial is complete.
    if (!HasTrialStage(index))
        return;

    m_armies->RemoveEnemies();
    m_isBattleOver = false;
    m_soldierAIManager->SetClearCrowdSimulator(true);
    CreationTrialEnemySoldier(index, true);
}

void LevelService::OnDead(SoldierUnit& unit, bool local)
{
    // Only fallen enemies pay; `local` marks a unit of the player.
    if (!local)
        m_rewards->CountKill();
    if (IKillUI::instance)
        IKillUI::instance->NewKill(local, unit.soldierPos);
}

void LevelService::Win(bool win)
{
    // The survivors of a trial stage, and the coins of its kills, go on to the next.
    const bool isTrial = m_battleType == BattleType::Trial;
    if (!isTrial)
        m_armies->ShutdownAll();
    m_isBattleOver = true;

    if (win) {
        DeclareVictory();
    } else {
        const int coin = m_rewards->Defeat(m_battleType, m_trialIndex, m_bossHpPercent).coin;
        MessageHub::Publish(
            GotoGameStateMessage::BattleOver(this, coin, 0, false, m_battleType, LevelBoxType::None, 1));
    }

    // Not before the pay has been worked out above, which rests on the kills. After a trial the
    // coins stay until the next `ClearField`.
    if (!isTrial)
        m_rewards->ForgetKills();
    m_rewards->SpendDoubleCoinBattle();
}

void LevelService::DeclareVictory()
{
    // Called for every stage won, but a trial reports its pay only after the last one. With three
    // stages, `m_trialIndex` is 1 and 2 after the first two wins and leads to the wheel; at 3 the
    // prize is added.
    BattleRewards::Pay pay = m_rewards->Victory(m_battleType);
    if (m_battleType == BattleType::Trial) {
        if (HasTrialStage(m_trialIndex))
            return OpenTurnTrialSpin();
        m_rewards->CompleteTrial(pay);
    }

    const LevelBoxType box = m_battleType == BattleType::Boss ? LevelBoxType::HeroBox : LevelBoxType::None;
    MessageHub::Publish(GotoGameStateMessage::BattleOver(this, pay.coin, pay.gem, true, m_battleType, box,
                                                         m_bossWinHeroLevel));
}

// Lets go of the enemies that `EnterTurn` placed as waiting, and takes back the crowd setting it
// made.
void LevelService::OpenTurnTrialSpin()
{
    MessageHub::Publish(GotoGameStateMessage{{this}, GameState::TurnTrialSpin});
    m_armies->SetEnemiesWaiting(false);
    m_soldierAIManager->SetClearCrowdSimulator(false);
}

std::shared_ptr<SoldierUnit> LevelService::AddSoliderUnit(bool tmp, Vec3 size, const SoldierProp& prop,
                                                          bool local, Vec3 centerPos, Quat rot, Vec3 localPos,
                                                          int killCoin, int slot)
{
    return m_armies->Add(tmp, size, prop, local, {centerPos, rot}, localPos, killCoin, slot);
}

void LevelService::Damage(int index, int damage, ElementAttr initiatorEA)
{
    // An index without a unit is ignored. The element factor is applied here, so callers pass the
    // plain damage; a value from `ElementDamage` would be scaled twice.
    if (SoldierUnit* victim = m_armies->At(index))
        victim->Damage(ElementDamage(damage, initiatorEA, victim->elementAttr), initiatorEA);
}

float LevelService::GetElementAddition(ElementAttr selfEA, ElementAttr enemyEA) const
{
    return ElementFactor(selfEA, enemyEA);
}

int LevelService::ElementDamage(int damage, ElementAttr selfEA, ElementAttr enemyEA) const
{
    return TruncateAmount(Scaled(ElementFactor(selfEA, enemyEA), damage));
}

void LevelService::AddDragGroup(SoldierDataPtr data, bool merged, bool bounceAnim, float delayShowTime,
                                bool tmp)
{
    m_board->AddDragGroup(data, merged, bounceAnim, delayShowTime, tmp);
}

DragGroup* LevelService::AddDragGroupToTouch(SoldierDataPtr data, bool isNeedUpdateData)
{
    return m_board->AddDragGroupToTouch(data, isNeedUpdateData);
}

void LevelService::AddSoldierInLevel(SoldierDataPtr data, bool tmp, float delayShowTime, bool /*isSpin*/)
{
    m_board->AddSoldierInLevel(data, tmp, delayShowTime);
}

int LevelService::GetInBattleSoldierNum(bool isIncludeHero) const
{
    return m_board->GetInBattleSoldierNum(isIncludeHero);
}

bool LevelService::IsNeedSoldierBarracksUpperLimitTips(int needSlotNum, bool isTips)
{
    return m_board->IsNeedSoldierBarracksUpperLimitTips(needSlotNum, isTips);
}

} // namespace fc
