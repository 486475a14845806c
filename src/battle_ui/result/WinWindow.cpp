#include "battle_ui/result/WinWindow.h"

#include "core/messages/ViewMessages.h"
#include "engine/Engine.h"

namespace fc {
namespace {

Routine DoBossHero(int heroLevel)
{
    co_await Seconds(1);
    MessageHub::Publish(ShowViewMessage{{}, ShowViewType::OpenHeroBoxGoldView, heroLevel});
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

void WinWindow::GoHome()
{
    ResultWindow::GoHome();
    if (m_bossWinLevelBox == LevelBoxType::HeroBox)
        GetEngine().executor.Run(DoBossHero(m_bossWinHeroLevel));
}

} // namespace fc
