#pragma once

namespace fc {

class Widget;

class AutoMergePanelView;
class BattleHPView;
class BattleInfoView;
class BattlePocketMenuView;
class BattleView;
class DailyShopView;
class GeneralTipsView;
class GhostShopView;
class LevelBoxOpenView;
class MatchOKView;
class ResourceView;
class ShouChongShopView;
class SkillView;
class SoldierShopView;
class SpinRewardView;
class SpinWindow;
class SignInPanelView;
class StartupView;
class UnitLevelTips;
class VIPShopView;
class XianGouShopView;

/// The views that are built once, as children of the main window, and then only shown and hidden. Each is
/// drawn over the ones before it.
struct ResidentViews {
    explicit ResidentViews(Widget& mainWindow);

    StartupView& startupView;
    BattleView& battleView;
    BattleInfoView& battleInfoView;
    ResourceView& resourceView;
    SpinWindow& spinView;
    BattleHPView& battleHPView;
    MatchOKView& matchOKView;
    SpinRewardView& spinRewardView;
    LevelBoxOpenView& levelBoxOpenView;
    SoldierShopView& soldierShopView;
    ShouChongShopView& shouChongShopView;
    XianGouShopView& xianGouShopView;
    VIPShopView& vipShopView;
    DailyShopView& dailyShopView;
    GhostShopView& ghostShopView;
    GeneralTipsView& generalTipsView;
    AutoMergePanelView& autoMergePanelView;
    BattlePocketMenuView& battlepocketMenuView;
    SignInPanelView& signInPanelView;
    SkillView& skillView;
    UnitLevelTips& unitLevelTips;
};

} // namespace fc
