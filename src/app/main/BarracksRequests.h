#pragma once

#include "app/main/MainWindowPart.h"

namespace fc {

class GameStateMachine;
struct BattlePocketMenuListItem;
struct BattlePocketMenuViewClickType;
struct EnterBattlePocketMenu;

/// Carries the barracks menu's traffic, and runs the automatic merge.
class BarracksRequests : public MainWindowPart {
public:
    BarracksRequests(Node& node, const ResidentViews& views, GameStateMachine& states);

private:
    void OnEnterBattlePocketMenu(const EnterBattlePocketMenu& message) const;
    void OnBattlePocketMenuViewClick(const BattlePocketMenuViewClickType& message) const;
    void OnBattlePocketMenuListItem(const BattlePocketMenuListItem& message) const;

    /// A video has paid for more room, or for a period of automatic merging.
    void OnBarracksUnlock() const;
    void OnAutoMergePanelAdvertisingBtn() const;

    /// Merges all that can merge while a paid period lasts; a period just bought, once it is on the disk.
    void OnAutoMergePanelAdvertising(const Landing& paid);
    Routine MergeWhenLanded(Landing paid);

    const GameStateMachine& m_states;
};

} // namespace fc
