#pragma once

#include "core/save/Landing.h"
#include "core/types/BattleTypes.h"
#include "core/types/GameState.h"
#include "core/types/SoldierData.h"
#include "core/types/ViewTypes.h"
#include "engine/base/Ref.h"
#include "engine/mvvm/MessageHub.h"

namespace fc {

class DragGroup;

/// Opens the recycle dialog for a group on the board.
struct ShowHuiShouDialogMessage : GameMessage {
    Ref<DragGroup> dragGroup{};
};

/// Opens the barracks menu.
struct EnterBattlePocketMenu : GameMessage {
    EnterBattlePocketMenuType type = EnterBattlePocketMenuType::Soldier;
    GameState inTheTopGameState = GameState::Battle; ///< the deployment that the menu returns to
};

/// An action on the barracks menu; dragging and recycling act on the sender.
struct BattlePocketMenuViewClickType : GameMessage {
    BattlePocketMenuClickType type = BattlePocketMenuClickType::Click;
    SoldierDataPtr currData{};
};

/// The sending list cell asks for its card.
struct BattlePocketMenuListItem : GameMessage {
    int index = 0;
};

/// A new group has been placed on the board.
struct BingBornMessage : GameMessage {
    SoldierDataPtr soldierData{};
};

/// Merges the whole board, if the paid merge period still lasts.
struct AutoMergePanelAdvertising : GameMessage {
    Landing paid{}; ///< a merge period bought: the board merges once it is on the disk
};

/// A group was added to the board or taken off it.
struct UpdateBattleSoldierMessage : GameMessage {};

/// Every unit whose ultimate skill this is casts it.
struct ActiveSkillMessage : GameMessage {
    SoldierSkill soldierSkill = SoldierSkill::None;
};

} // namespace fc
