/*
 * Loads the resident views under the main window and binds each to a reference that cannot be
 * pointed elsewhere afterwards. All of them are therefore in place before the window's parts
 * receive the struct. The spin window is then joined to the view that shows its reward.
 */
#include "app/main/ResidentViews.h"

#include "app/main/MatchOKView.h"
#include "battle_ui/barracks/AutoMergePanelView.h"
#include "battle_ui/barracks/BattlePocketMenuView.h"
#include "battle_ui/deployment/BattleInfoView.h"
#include "battle_ui/deployment/BattleView.h"
#include "battle_ui/deployment/UnitLevelTips.h"
#include "battle_ui/fight/BattleHPView.h"
#include "battle_ui/fight/SkillView.h"
#include "core/tips/GeneralTipsView.h"
#include "engine/Engine.h"
#include "home/chests/LevelBoxOpenView.h"
#include "home/resources/ResourceView.h"
#include "home/signin/SignInPanelView.h"
#include "home/start/StartupView.h"
#include "home/wheel/SpinRewardView.h"
#include "home/wheel/SpinWindow.h"
#include "shop/popups/DailyShopView.h"
#include "shop/popups/GhostShopView.h"
#include "shop/popups/ShouChongShopView.h"
#include "shop/popups/SoldierShopView.h"
#include "shop/popups/VIPShopView.h"
#include "shop/popups/XianGouShopView.h"

namespace fc {
namespace {

// Builds the view at this path as a child of the given widget. It hands back a reference, so the
// members below have no null to deal with.
template <class T>
T& Load(Widget& parent, std::string_view path)
{
    return parent.GetEngine().views.Load<T>(path, parent);
}

} // namespace

// C++ initialises members in the order the header declares them, whatever the order of this list.
// To change which view is drawn over which, move the member in the header, and keep this list in
// step.
ResidentViews::ResidentViews(Widget& mainWindow)
    : startupView(Load<StartupView>(mainWindow, "UI/Startup")),
      battleView(Load<BattleView>(mainWindow, "UI/Battle")),
      battleInfoView(Load<BattleInfoView>(mainWindow, "UI/BattleInfo")),
      resourceView(Load<ResourceView>(mainWindow, "UI/ResourceView")),
      spinView(Load<SpinWindow>(mainWindow, "UI/Spin")),
      battleHPView(Load<BattleHPView>(mainWindow, "UI/BattleHP")),
      matchOKView(Load<MatchOKView>(mainWindow, "UI/MatchOK")),
      spinRewardView(Load<SpinRewardView>(mainWindow, "UI/SpinReward")),
      levelBoxOpenView(Load<LevelBoxOpenView>(mainWindow, "UI/LevelBoxOpenView")),
      soldierShopView(Load<SoldierShopView>(mainWindow, "UI/SoldierShop")),
      shouChongShopView(Load<ShouChongShopView>(mainWindow, "UI/ShouChongShop")),
      xianGouShopView(Load<XianGouShopView>(mainWindow, "UI/XianGouShop")),
      vipShopView(Load<VIPShopView>(mainWindow, "UI/VIPShop")),
      dailyShopView(Load<DailyShopView>(mainWindow, "UI/DailyShop")),
      ghostShopView(Load<GhostShopView>(mainWindow, "UI/GhostShop")),
      generalTipsView(Load<GeneralTipsView>(mainWindow, "UI/NewUI/GeneralTips")),
      autoMergePanelView(Load<AutoMergePanelView>(mainWindow, "UI/AutoMergePanel")),
      battlepocketMenuView(Load<BattlePocketMenuView>(mainWindow, "UI/BattlePocketMenuView")),
      signInPanelView(Load<SignInPanelView>(mainWindow, "UI/SignInPanel")),
      skillView(Load<SkillView>(mainWindow, "UI/Skill")),
      unitLevelTips(Load<UnitLevelTips>(mainWindow, "UI/Board/UnitLevelTips"))
{
    // This has to wait for the constructor body: spinRewardView is loaded after spinView, so it
    // does not exist yet while spinView is being built.
    spinView.SetSpinRewardView(spinRewardView);
}

} // namespace fc
