#pragma once

namespace fc {

/// The windows and views that a screen can ask the main window for.
enum class ShowViewType {
    MatchView,
    SettingsView,
    RankView,
    OpenLevelBoxIronView,
    OpenLevelBoxGoldView,
    OpenSoldierBoxGoldView,
    OpenHeroBoxGoldView,
    SoldierShopView,
    ShouChongShopView,
    XianGouShopView,
    VIPView,
    JingJi,
    Offline,
    LevelGoldBoxGet,
    UseDoubleCoin,
    PVPTips,
    PVPWarning,
    LoginTips,
    DailyShop,
    BossDialog,
    GhostHelpDialog,
    PassCheckWindow,
    AutoMergePanel,
    BattlePocketMenuUnlockWindow,
    BattleRecruit,
    SignInPanel,
    BattlePocketMenuLackOfSpaceWindow,
};

/// The resident views that are shown and hidden by message.
enum class UIViewType {
    None,
    BattleInfoView,
};

/// Which one-time tip or level warning a dialog shows.
enum class PVPTipsType {
    PVP,
    Boss1,
    Boss2,
    Boss3,
};

/// The two card lists of the barracks menu.
enum class EnterBattlePocketMenuType {
    Soldier,
    Hero,
};

/// What is asked of the barracks menu.
enum class BattlePocketMenuClickType {
    Click,
    Drag,
    Loosen,
    RefreshList,
    Recycle,
    Upgrade,
    UpdateLabel,
    CloseLabel,
};

} // namespace fc
