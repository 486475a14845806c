#pragma once

namespace fc {

/// The kinds of chest.
enum class LevelBoxType {
    None,
    IronBox,
    GoldBox,
    SoliderBox,
    HeroBox,
};

/// What a rewarded video pays for.
enum class ADType {
    None,
    BattleWin,
    BattleLose,
    FreeCoin,
    Daily1,
    Daily2,
    Daily3,
    ADSpin,
    LevelBoxAD,
    AutoMerge,
    BarracksUnlock,
    SigninPane,
};

/// The three offers of the daily shop.
enum class DailyShopType {
    Daily1,
    Daily2,
    Daily3,
};

/// What is asked of the sign-in panel.
enum class SigninMessageType {
    Advertising, ///< grant the next award: its video has been watched
    Refresh,
};

} // namespace fc
