#pragma once

#include "core/save/OwedTicket.h"
#include "core/types/RewardTypes.h"
#include "core/types/SoldierData.h"
#include "engine/base/Math.h"
#include "engine/mvvm/MessageHub.h"

#include <limits>
#include <optional>

namespace fc {

/// The start position of a grant that flies from the fly-in's own start point.
inline const Vec3 kDefaultStartPos{-std::numeric_limits<float>::infinity()};

/// Grants a reward. The fly-in owes it before `Publish` returns, and pays when the icons land.
struct ResAddMessage : GameMessage {
    int coin = 0;
    int gem = 0;
    int vfxCount = 0; ///< how many icons fly
    Vec3 startPos = kDefaultStartPos;
    int rankScore = 0;
    bool hackCoin = false; ///< the coins are a video's bonus, shown together with the grant before it
    std::optional<SoldierDatas> soliderData{};
};

/// The soldiers of a grant are in the save, each on a cell of its own or among the cards. Published by the
/// fly-in, which stores them.
struct GrantedSoldiersStoredMessage : GameMessage {};

/// Changes the saved coins and gems at once; neither goes below 0.
struct ModifierUserResMSG : GameMessage {
    int coin = 0;
    int gem = 0;
    bool consume = false; ///< true subtracts
};

/// Grants double-coin cards. Their counter owes them before `Publish` returns.
struct AddCoinCardMessage : GameMessage {
    int count = 0;
    Vec3 startPos{};
};

struct UseDoubleCoinMessage : GameMessage {
    Vec3 startPos{};
};

/// Grants a gold chest. Its counter owes it before `Publish` returns.
struct AddLevelBoxGoldMessage : GameMessage {
    Vec3 startPos{};
};

/// Opens the showcase for soldiers just won.
struct GetRoleMessage : GameMessage {
    SoldierDatas roles{};
    OwedTicket owed{}; ///< the same soldiers; the showcase keeps it, then grants what `Take` gives
};

struct SigninMessage : GameMessage {
    SigninMessageType signinMessageType = SigninMessageType::Advertising;
};

/// Ghost help has been bought, for a month or for good.
struct AddGhostBoxMessage : GameMessage {
    bool month = false;
};

/// VIP has been bought, for a month or for good.
struct AddVIPBoxMessage : GameMessage {
    bool month = false;
};

} // namespace fc
