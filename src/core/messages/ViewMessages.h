#pragma once

#include "core/save/OwedTicket.h"
#include "core/types/SoldierType.h"
#include "core/types/ViewTypes.h"
#include "engine/mvvm/MessageHub.h"

#include <string>

namespace fc {

/// Asks the main window to open a window or show a resident view.
struct ShowViewMessage : GameMessage {
    ShowViewType type = ShowViewType::MatchView;
    int intValue_1 = 0; ///< its meaning depends on `type`
    std::string stringValue_1{};
    OwedTicket owed{}; ///< the reward that the window presents, for it to keep until it hands the goods on
};

struct ShowUIViewMessage : GameMessage {
    UIViewType type = UIViewType::None;
    bool show = false;
};

/// Opens the coin and gem shop.
struct ShowShopWindowMessage : GameMessage {
    /// Where the shop's sections are, as scroll positions.
    static constexpr float kCoins = 0;
    static constexpr float kGems = 0.1495307f;
    static constexpr float kSoldiers = 0.665976f;
    static constexpr float kTop = 1;

    float initScrollPos = 0;
};

/// Opens the "not enough" dialog.
struct ShowResourceWarningDialogMessage : GameMessage {
    bool show = true;
    bool coin = false; ///< false: gems are short
};

/// Opens the soldier detail window.
struct ShowShuXingDialogMessage : GameMessage {
    SoldierType type = SoldierType::None;
    int level = 0;
};

struct ShowRewardWindowMessage : GameMessage {
    bool coin = false;
};

struct ChangeLanguageMessage : GameMessage {};

} // namespace fc
