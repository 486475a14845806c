#pragma once

#include "core/save/OwedTicket.h"
#include "engine/mvvm/Window.h"

namespace fc {

/// The showcase: presents soldiers just won, one after another, and then grants them all. Closing it early
/// only skips the show.
class RoleGetWindowView : public Window {
public:
    explicit RoleGetWindowView(Node& node);

    /// Starts the show; there must be a soldier. `owed` is for the same soldiers, if they are owed already.
    void SetShowData(const SoldierDatas& roles, OwedTicket owed);

private:
    void OnDismiss() override;

    Routine ShowAll(SoldierDatas roles);
    void ShowRole(const SoldierData& role);
    void CloseRole();

    Widget& m_generalEffect = Find("generalEffect");
    Widget& m_highClassEffect = Find("highClassEffect");
    Widget& m_roleObj = Find("roleObj");
    OwedTicket m_owed;
    Scope m_show{GetScheduler()};
};

} // namespace fc
