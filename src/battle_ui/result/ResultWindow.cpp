/*
 * Shows a fight's reward and leads back to the start screen once it is collected. The derived
 * windows bind the buttons in their constructors and pass the figures to ShowResult later; the
 * view model's requests come back to GoHome.
 */
#include "battle_ui/result/ResultWindow.h"

#include "core/messages/GameStateMessages.h"

namespace fc {

void ResultWindow::BindButtons(ResultViewModel& viewModel)
{
    OnUse("next", [&viewModel] { viewModel.OnNextLevel(); });
    OnUse("guangGao", [&viewModel] { viewModel.OnGuangGao(); });
    Keep(viewModel.NextLevelRequest.Observe([this] { GoHome(); }));
    Keep(viewModel.GuangGaoRequest.Observe([this] { GoHome(); }));
}

void ResultWindow::ShowResult(ResultViewModel& viewModel, int coin, int gem, BattleType battleOverType)
{
    // Has to precede the calls below, as RankScore depends on the battle type; the payout reads
    // these fields later.
    viewModel.coin = coin;
    viewModel.gem = gem;
    viewModel.battleOverType = battleOverType;

    Find("rankRoot").SetActive(battleOverType == BattleType::PVP);
    Find<Text>("rankNum").SetNumber(viewModel.RankScore());
    Find("gemRoot").SetActive(gem > 0);
    Find<Text>("gemNum").SetNumber(gem);

    // Never more than the whole, so that the two numbers add up to what is paid.
    const int base = std::min(viewModel.BaseReward(), coin);
    // With 120 coins and a base of 100 this shows 20 and +100; with only 50 coins, 0 and +50.
    Find<Text>("coinNum").SetNumber(coin - base);
    Find<Text>("extraCoinNum").SetText(Format("+{0:D}", base));
    Widget& badge = Find("extraCoinRoot");
    Animate(Tween::PopIn(badge, 0.25f).After(0.5f));
}

void ResultWindow::GoHome()
{
    MessageHub::Publish(GotoGameStateMessage{{this}, GameState::Startup});
    Dismiss();
    OnCollected(m_prize.Take());
}

void ResultWindow::FixedUpdate()
{
    // Asked again at each fixed step, since a video may become available while the window is open.
    m_adButton.SetActive(m_thirdPartSDKService.HasRewardedVideo());
}

} // namespace fc
