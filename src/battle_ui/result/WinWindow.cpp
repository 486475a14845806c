#include "battle_ui/result/WinWindow.h"

#include "core/data/SoldierTypeGenerator.h"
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

void WinWindow::GoHome()
{
    ResultWindow::GoHome();
    if (m_bossWinLevelBox != LevelBoxType::HeroBox)
        return;

    // Drawn now, so that the hero is saved together with the fight's coins.
    const SoldierType type = SoldierTypeGenerator::RandomHero(GetEngine().random);
    const Goods hero{.soldiers = {MakeSoldierData(type, m_bossWinHeroLevel)}};
    GetEngine().executor.Run(DoBossHero(m_bossWinHeroLevel, Service<IUserDataService>().Owe(hero)));
}

} // namespace fc
