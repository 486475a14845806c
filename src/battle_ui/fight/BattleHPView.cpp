/*
 * Runs the fight display from the level service's live counts. Open fixes the totals of both bars,
 * Update then refreshes bars and coins while the view is shown, and Close takes one last reading
 * before the banner leaves. The coins are recomputed from the losses on each refresh rather than
 * added up kill by kill, and m_fightTheEnemyGold carries them from one trial wave to the next.
 */
#include "battle_ui/fight/BattleHPView.h"

#include "battle/units/Amounts.h"
#include "core/messages/GameStateMessages.h"
#include "engine/base/Log.h"

namespace fc {

BattleHPView::BattleHPView(Node& node) : View(node)
{
    Handle("OnPause", [this] { OnPause(); });
    Handle("OnResume", [this] { OnResume(); });
    Handle("OnQuit", [this] { OnQuit(); });
}

void BattleHPView::Show(float delay, bool value, BattleType type, bool isEmptyFightTheEnemyGold)
{
    if (value)
        Open(delay, type, isEmptyFightTheEnemyGold);
    else if (IsShown())
        Close();
}

void BattleHPView::Update(float /*deltaTime*/)
{
    // While the display leaves, the counts may already be those of the next battle.
    if (IsShown())
        Refresh();
}

void BattleHPView::Open(float delay, BattleType type, bool isEmptyFightTheEnemyGold)
{
    // For Show and TrialSpin the pause button keeps whatever visibility it had.
    if (type != BattleType::Show && type != BattleType::TrialSpin)
        m_pauseButton.SetActive(type != BattleType::PVP);
    // OnPause disables the button and OnQuit does not enable it again, so a new fight has to.
    m_pauseButton.interactable = true;

    const LevelData& levelData = m_viewModel.levelData;
    m_myBar.Reset(levelData.myUnitNum);
    // A boss's total is its hit points, not a head count; Refresh then feeds this bar a fraction.
    m_enemyBar.Reset(IsBossFight() ? m_levelService.GetBossHp() : levelData.enemyUnitNum.Get());

    if (type != BattleType::Trial || isEmptyFightTheEnemyGold)
        m_fightTheEnemyGold = 0;
    // Set directly rather than through ShowKillCoins, so that opening does not punch the counter.
    m_shownCoins = m_fightTheEnemyGold;
    m_coinTipsText.SetNumber(m_shownCoins);
    Log::Debug("the fight opens with {} against {}", m_myBar.Total(), m_enemyBar.Total());

    Appear(Tween::PopIn(m_vsTransform, m_showDuration).After(delay));

    // The pause does not wait for the banner.
    SetInteractable(true);
}

void BattleHPView::Close()
{
    // The last kills have to be counted before the sum is stored. KillCoins adds to
    // m_fightTheEnemyGold, so a refresh after the next line would count this wave twice.
    Refresh();
    m_fightTheEnemyGold = m_shownCoins;
    Log::Debug("the fight closes with {} coins from kills", m_shownCoins);

    // A fight can be decided while the pop-up is still on its way in.
    m_popButton.Close();
    Disappear(Tween::PopOut(m_vsTransform, m_showDuration));
}

void BattleHPView::Refresh()
{
    m_myBar.SetCount(m_viewModel.levelData.myUnitNum);
    if (IsBossFight())
        m_enemyBar.SetFraction(m_levelService.GetBossHpPercent());
    else
        m_enemyBar.SetCount(m_viewModel.levelData.enemyUnitNum);
    ShowKillCoins(KillCoins());
}

void BattleHPView::ShowKillCoins(int coins)
{
    if (std::exchange(m_shownCoins, coins) == coins)
        return;

    m_coinTipsText.SetNumber(coins);
    // A punch in progress is not restarted; the figure above is already up to date.
    if (m_sequence.IsPlaying())
        return;
    m_coinTipsTrans.scale = Vec3(1);
    Animate(m_sequence, Tween::PunchScale(m_coinTipsTrans, Vec3(0.5f), 0.25f));
}

int BattleHPView::KillCoins() const
{
    const int killCoin = m_levelService.GetKillCoin();
    // A boss pays in proportion to the damage: with a kill coin of 200 and a quarter of its health
    // left, 150. Coins of earlier waves are not added here.
    if (IsBossFight())
        return RoundAmount(Scaled(1 - m_levelService.GetBossHpPercent(), killCoin));

    const double kills = m_enemyBar.Total() - m_viewModel.levelData.enemyUnitNum;
    // With 30 coins carried over, 8 of 20 enemies fallen and 5 coins a kill, the counter shows 70.
    return TruncateAmount(m_fightTheEnemyGold + kills * killCoin);
}

void BattleHPView::OnPause()
{
    Log::Debug("OnPause");
    m_pauseButton.interactable = false;

    // To the front, so that the backdrop covers the heroes' heads too.
    Root().SetParent(*Root().Parent());
    m_popButton.Open();
}

void BattleHPView::OnResume()
{
    Log::Debug("OnResume");
    m_pauseButton.interactable = true;
    m_popButton.Close();
}

void BattleHPView::OnQuit()
{
    Log::Debug("OnQuit");
    m_popButton.Close();
    MessageHub::Publish(GotoGameStateMessage{{this}, GameState::Startup});
}

} // namespace fc
