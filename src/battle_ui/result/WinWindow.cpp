/*
 * Fills the victory window and, if a boss left a hero chest, sends the hero on to the chest view
 * once the reward is collected.
 */
#include "battle_ui/result/WinWindow.h"

#include "core/messages/ViewMessages.h"
#include "engine/Engine.h"

namespace fc {
namespace {

Routine DoBossHero(int heroLevel, OwedTicket hero)
{
    co_await Seconds(1);
    MessageHub::Publish(ShowViewMessage{{}, ShowViewType::OpenHeroBoxGoldView, heroLevel, {}, hero});
}

} // namespace

WinWindow::WinWindow(Node& node) : ResultWindow(node)
{
    BindButtons(m_viewModel);
}

void WinWindow::Init(int coin, int gem, BattleType battleOverType, LevelBoxType bossWinLevelBox,
                     int bossWinHeroLevel)
{
    ShowResult(m_viewModel, coin, gem, battleOverType);
    m_bossWinLevelBox = bossWinLevelBox;
    m_bossWinHeroLevel = bossWinHeroLevel;
    Find("chestRoot").SetActive(bossWinLevelBox == LevelBoxType::HeroBox);
}

void WinWindow::OnCollected(const Goods& prize)
{
    if (m_bossWinLevelBox != LevelBoxType::HeroBox)
        return;

    // Only the soldiers go on, as the view model pays the coins and gems. They are owed anew to
    // cover the wait.
    const Goods hero{.soldiers = prize.soldiers};
    // Runs on the engine's executor because GoHome has dismissed the window by now, and the
    // routine still has a second to wait.
    GetEngine().executor.Run(DoBossHero(m_bossWinHeroLevel, Service<IUserDataService>().Owe(hero)));
}

} // namespace fc
