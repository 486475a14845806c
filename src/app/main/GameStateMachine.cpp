/*
 * Moves the main window from one game state to another. GotoState cancels what the old state still
 * has running, lets the Leave methods put its views away and the Enter methods bring up the new
 * ones, and records the new state last. A fight opens and starts in a coroutine with short waits
 * between its steps. When it is over, another coroutine enters the result in the save first and
 * opens the win or lose window a second later, so the result does not depend on that window.
 */
#include "app/main/GameStateMachine.h"

#include "battle/board/DragGroup.h"
#include "battle/camera/CameraSystem.h"
#include "battle/field/BattleZoneProp.h"
#include "battle_ui/barracks/BattlePocketMenuView.h"
#include "battle_ui/deployment/BattleInfoView.h"
#include "battle_ui/deployment/BattleView.h"
#include "battle_ui/deployment/MessageErrorFull.h"
#include "battle_ui/fight/BattleHPView.h"
#include "battle_ui/fight/SkillView.h"
#include "battle_ui/result/LoseWindow.h"
#include "battle_ui/result/WinWindow.h"
#include "core/data/SoldierTypeGenerator.h"
#include "core/messages/BoardMessages.h"
#include "core/services/IGameDataService.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SFXManager.h"
#include "engine/Engine.h"
#include "engine/input/TouchFingerDown.h"
#include "home/resources/ResourceView.h"
#include "home/start/StartupView.h"
#include "home/wheel/SpinRewardView.h"
#include "home/wheel/SpinWindow.h"
#include "shop/catalogue/InternalPayData.h"

namespace fc {
namespace {

std::string LevelKey(int level)
{
    return Format("Level:{0:D}", level);
}

// TurnTrialSpin is the wheel that falls to the default; EnterWheel passes nothing but wheel
// states.
BattleType WheelOf(GameState state)
{
    switch (state) {
    case GameState::PVESpin: return BattleType::PVE;
    case GameState::PVPSpin: return BattleType::PVP;
    case GameState::BossSpin: return BattleType::Boss;
    case GameState::TrialSpin: return BattleType::Trial;
    default: return BattleType::TrialSpin;
    }
}

// Trial and TurnTrial share one battle type, so from here on they keep the same wheel and show the
// same display.
BattleType FightOf(GameState state)
{
    switch (state) {
    case GameState::PVEBattle: return BattleType::PVE;
    case GameState::PVPBattle: return BattleType::PVP;
    case GameState::BossBattle: return BattleType::Boss;
    default: return BattleType::Trial;
    }
}

} // namespace

GameStateMachine::GameStateMachine(Node& node, const ResidentViews& views, const MainScenery& scenery)
    : MainWindowPart(node, views), m_zone(scenery.zone), m_cameras(scenery.cameras), m_music(scenery.music)
{
    Subscribe<GotoGameStateMessage>([this](const auto& message) { OnGotoGameState(message); });
}

void GameStateMachine::GotoState(const GotoGameStateMessage& message)
{
    // A request for the present state is dropped whole, along with any refresh or result it
    // carries.
    if (message.gameState == m_gameState)
        return;

    // Comes first, so that a fight still waiting out its half second cannot start after its state
    // was left.
    m_stateScope.CancelAll();
    LeaveState(message.gameState);
    EnterState(message);
    // Set only now because the Leave and Enter methods read m_gameState as the state being left:
    // LeaveFight takes the battle type from it, and EnterDeployment asks whether it comes from the
    // barracks.
    m_gameState = message.gameState;
    Log::Info("State: {}", NameOf(m_gameState));
}

void GameStateMachine::LeaveState(GameState next)
{
    using enum GameState;
    switch (m_gameState) {
    case Startup: return m_views.startupView.Show(false);
    case Battle:
    case TrialBattle: return LeaveDeployment(next);
    case BattlePocketMenuView: return LeaveBarracks(next);
    case PVESpin:
    case PVPSpin:
    case BossSpin:
    case TrialSpin:
    case TurnTrialSpin: return LeaveWheel();
    case PVEBattle:
    case PVPBattle:
    case BossBattle:
    case Trial:
    case TurnTrial: return LeaveFight(next);
    default: return;
    }
}

// On the way to the barracks the troop counts, the selected group and the grid's touch input stay
// as they are. LeaveBarracks then has to put the counts and the touch input away if the player
// does not return to Battle.
void GameStateMachine::LeaveDeployment(GameState next)
{
    m_views.battleView.Show(false, next != GameState::BattlePocketMenuView);
    if (next == GameState::BattlePocketMenuView)
        return;

    m_views.battleInfoView.Show(false);
    DragGroup::DeselectCurrent();
    m_zone.gridFingerDown.SetEnabled(false);
}

void GameStateMachine::LeaveBarracks(GameState next)
{
    BattlePocketMenuView& menu = m_views.battlepocketMenuView;
    menu.Show(false, EnterBattlePocketMenuType::Soldier, menu.GetInTheTopGameState(),
              next != GameState::Battle);
    // Only Battle counts as going back. On the way to TrialBattle the counts and the touch input
    // go off here, and EnterDeployment turns them on again.
    if (next == GameState::Battle)
        return;

    m_views.battleInfoView.Show(false);
    m_zone.gridFingerDown.SetEnabled(false);
}

void GameStateMachine::LeaveWheel()
{
    // The camera brings the troop counts out for a boss too, where no deployment takes them away again.
    m_views.battleInfoView.Show(false);
    m_views.spinView.Show(false);
    m_views.spinRewardView.Hide();
    m_views.skillView.Hide();
}

// For BattleOver the wheel is left to OwePrize, which clears it under the result's own battle
// type.
void GameStateMachine::LeaveFight(GameState next)
{
    // A fight that is given up is fought: its wheel is not had again.
    if (next != GameState::BattleOver && next != GameState::TurnTrialSpin)
        m_userDataService.KeepWheel(FightOf(m_gameState), {});
    // DoStartBattle and DoGhostHelp reuse a hero they find stored, so one left here would return
    // in the next fight.
    m_userDataService.SetFightGhost(SoldierType::None);

    m_views.battleHPView.Show(0, false, FightOf(m_gameState), false);
    m_views.spinRewardView.Hide();
    m_views.skillView.Hide();
}

void GameStateMachine::EnterState(const GotoGameStateMessage& message)
{
    using enum GameState;
    switch (message.gameState) {
    case Startup: return EnterStartup();
    case Battle:
    case TrialBattle: return EnterDeployment(message);
    case PVESpin:
    case PVPSpin:
    case BossSpin:
    case TrialSpin:
    case TurnTrialSpin: return EnterWheel(message);
    case PVEBattle:
    case PVPBattle:
    case BossBattle:
    case Trial:
    case TurnTrial:
        m_music.PlayBGM(BGMType::StartBattle);
        // Runs in the state's scope, so the next change of state ends it wherever it is waiting.
        return m_stateScope.Run(DoStartBattle(message.gameState));
    case BattleOver:
        m_music.PlayBGM(BGMType::StartupView, 2);
        return m_stateScope.Run(DoBattleOverDelay(message, 1));
    // Nothing to do: BarracksRequests shows the menu itself when it publishes this state.
    case BattlePocketMenuView:
    case None: return;
    }
}

void GameStateMachine::EnterStartup()
{
    Root().interactable = true;
    m_levelService.StartShowLevel();
    m_views.startupView.Show(true);
    m_views.resourceView.Show(true);
    m_views.resourceView.ShowSoliderRes(true);
    m_cameras.TranslateTo(CameraType::Startup);
    m_music.PlayBGM(BGMType::StartupView);
    m_zone.ShowGrid(false, false);
}

void GameStateMachine::EnterDeployment(const GotoGameStateMessage& message)
{
    const bool trial = message.gameState == GameState::TrialBattle;
    m_views.resourceView.ShowSoliderRes(false);
    // False when coming back from the barracks, matching what LeaveDeployment passed on the way
    // there.
    m_views.battleView.Show(true, m_gameState != GameState::BattlePocketMenuView);
    m_views.battleView.SetInterfaceStyle(trial ? BattleView::Style::Trial : BattleView::Style::Normal);
    // BarracksRequests answers this signal with an automatic merge if a paid period is running.
    After(2, [this] { delayedUpgrade.Emit(); });
    m_views.battleInfoView.Show(true);
    m_zone.ShowGrid(true, trial);
    m_cameras.TranslateTo(trial ? CameraType::TrialBattleView : CameraType::BattleView);
    m_zone.gridFingerDown.SetEnabled(true);
    m_music.PlayBGM(BGMType::BattleView);

    // A trial is set up afresh on each entry. A normal level is rebuilt only when the message asks
    // for it, so a return from the barracks can keep the board as the player arranged it.
    if (trial)
        m_levelService.StartTrialLevel(m_userDataService.GetTrialLevel());
    else if (message.refreshLevel)
        m_levelService.StartLevel(m_userDataService.GetLevel());
}

void GameStateMachine::EnterWheel(const GotoGameStateMessage& message)
{
    m_views.spinView.Show(true, WheelOf(message.gameState));
    // A boss's wheel shows no reward strip.
    if (message.gameState != GameState::BossSpin)
        m_views.spinRewardView.Show(0.3f, true);

    // The other wheels turn over a board that the deployment has set up already.
    if (message.gameState == GameState::PVPSpin)
        m_levelService.StartPVP(message.soldierDataList.list);
    else if (message.gameState == GameState::BossSpin)
        m_levelService.StartBossLevel(message.bossType, message.bossLevel, message.bossCoin,
                                      message.bossHPAdd, message.bossWinHeroLevel);
    else
        return;
    // Only the PVP and boss wheels get this far. They can be entered without a deployment, so they
    // hide the soldier resources and move the camera themselves.
    m_views.resourceView.ShowSoliderRes(false);
    m_cameras.TranslateTo(CameraType::BattleView);

    // The bonus strip hangs where the troop counts would.
    if (message.gameState == GameState::PVPSpin)
        m_views.battleInfoView.SetVisible(false);
}

// Without ghost help the display opens at once and the fight starts 0.5 s later. With it, the
// fight starts 1 s after the ghost step, plus the time the save takes if a ghost had to be drawn.
Routine GameStateMachine::DoStartBattle(GameState state)
{
    if (m_userDataService.GetGhostHelp()) {
        // A ghost drawn for this fight is on the disk before it takes the field.
        if (m_levelService.GetEmptySlot() >= 0 && !IsHeroType(m_userDataService.GetFightGhost())) {
            // Drawn only if there is a slot to put it in and no hero is stored from a fight that
            // was cut short. Waiting for the save means that a restart cannot draw a different
            // one.
            m_userDataService.SetFightGhost(SoldierTypeGenerator::RandomHero(GetEngine().random));
            co_await m_userDataService.Saved();
        }
        // Called even when no slot is free, because that is where the player is told so.
        DoGhostHelp();
        co_await Seconds(0.5f);
    }
    OpenFight(state);
    co_await Seconds(0.5f);
    StartFight(state);
}

void GameStateMachine::OpenFight(GameState state)
{
    const bool trial = state == GameState::Trial || state == GameState::TurnTrial;
    // Only PVE and the two trial states report the start of a level; each uses its own level
    // counter.
    if (trial || state == GameState::PVEBattle)
        m_thirdPartSDKService.StartLevel(
            LevelKey(trial ? m_userDataService.GetTrialLevel() : m_userDataService.GetLevel()));

    m_views.resourceView.Show(false);
    m_zone.ShowGrid(false, false);
    if (trial)
        m_cameras.TranslateTo(CameraType::TrialStartBattle, m_levelService.GetTrialIndex());
    else
        m_cameras.TranslateTo(CameraType::StartBattle);

    // A boss's display waits for the fight, which sets its hit points.
    if (state != GameState::BossBattle) {
        m_views.battleHPView.Show(0.75f, true, FightOf(state), state == GameState::Trial);
        m_views.spinRewardView.Show(0.5f, false);
    }
    m_views.skillView.Show();
}

void GameStateMachine::StartFight(GameState state)
{
    switch (state) {
    case GameState::PVEBattle: return m_levelService.StartBattle();
    case GameState::PVPBattle: return m_levelService.StartPVPBattle();
    case GameState::BossBattle:
        m_levelService.StartBossBattle();
        return m_views.battleHPView.Show(0.25f, true, BattleType::Boss, false);
    case GameState::Trial:
        // Trial uses up one of the day's challenges when the fight really starts, not when the
        // state is entered. TurnTrial reaches the same call through the default and is not
        // counted.
        m_userDataService.SetEverydayChallengeNumber(m_userDataService.GetEverydayChallengeNumber() + 1);
        [[fallthrough]];
    default: return m_levelService.StartTrialBattle();
    }
}

void GameStateMachine::DoGhostHelp()
{
    const int slot = m_levelService.GetEmptySlot();
    // A negative slot means that the board has no room, so the tip takes the ghost's place and
    // nothing is stored.
    if (slot < 0)
        return MessageErrorFull::instance->NewTips();

    // A fight that a kill cut short gets the ghost it was shown.
    SoldierType type = m_userDataService.GetFightGhost();
    if (!IsHeroType(type)) {
        type = SoldierTypeGenerator::RandomHero(GetEngine().random);
        m_userDataService.SetFightGhost(type);
    }
    // The ghost's level is fixed, whatever the player's own soldiers have reached.
    const auto ghost = MakeSoldierData(type, InternalPayData::kGhostLevel, slot);
    m_levelService.AddSoldierInLevel(ghost, true, 0.5f, false);
    MessageHub::Publish(BingBornMessage{{this}, ghost});
}

// Takes the message by value, because the coroutine still needs it after the delay, when the
// sender's copy may be gone.
Routine GameStateMachine::DoBattleOverDelay(GotoGameStateMessage result, float delay)
{
    SFXManager::Play(Authored<std::string>(result.win ? "winAudio" : "loseAudio"));
    if (result.battleOverType == BattleType::PVE) {
        // Read before OwePrize raises it: a win at level 12 is reported as level 12, and only then
        // does the save move on to 13.
        const std::string level = LevelKey(m_userDataService.GetLevel());
        result.win ? m_thirdPartSDKService.FinishLevel(level) : m_thirdPartSDKService.FailLevel(level);
    }
    // Must come before the wait. If the state is left within that second, the coroutine is
    // cancelled and no window opens, but the prize is already owed.
    const OwedTicket prize = OwePrize(result);
    co_await Seconds(delay);
    OpenResult(result, prize);
}

OwedTicket GameStateMachine::OwePrize(const GotoGameStateMessage& result) const
{
    // The result holds from the fight's end, whether or not its window is ever collected: the level is won,
    // the boss's ticket and the double-coin battle are spent, and the wheel's prizes were for this fight.
    m_userDataService.KeepWheel(result.battleOverType, {});
    // Only a won PVE fight moves this level on; a loss or another battle type leaves it.
    if (result.win && result.battleOverType == BattleType::PVE)
        m_userDataService.SetLevel(m_userDataService.GetLevel() + 1);

    Goods prize{.coin = result.coin, .gem = result.gem};
    // A lost PVP fight changes the rank score too, by the amount set for losing.
    if (result.battleOverType == BattleType::PVP) {
        const LevelProp& economy = Service<IGameDataService>().GetLevelProp();
        prize.rankScore = result.win ? economy.winRankScore : economy.loseRankScore;
    }
    // A hero box adds one random hero at the level that the boss fight promised.
    if (result.bossWinLevelBox == LevelBoxType::HeroBox)
        prize.soldiers = {
            MakeSoldierData(SoldierTypeGenerator::RandomHero(GetEngine().random), result.bossWinHeroLevel)};
    // The ticket stands for this one debt, and OpenResult hands it to the window that opens.
    return m_userDataService.Owe(std::move(prize));
}

// The windows show the same coins and gems that OwePrize has already entered as owed. They receive
// the ticket for that debt and no second prize, so the amounts here and there must stay the same.
void GameStateMachine::OpenResult(const GotoGameStateMessage& result, const OwedTicket& prize) const
{
    if (!result.win)
        return Open<LoseWindow>("UI/ShiBai", [&](LoseWindow& window) {
            window.Show();
            window.Init(result.coin, result.gem, result.battleOverType);
            window.Hold(prize);
        });
    Open<WinWindow>("UI/ShengLi", [&](WinWindow& window) {
        window.Show();
        window.Init(result.coin, result.gem, result.battleOverType, result.bossWinLevelBox,
                    result.bossWinHeroLevel);
        window.Hold(prize);
    });
}

} // namespace fc
