#pragma once

#include "core/save/OwedTicket.h"
#include "engine/mvvm/Window.h"

namespace fc {

/// "UI/JinJi": the promotion to a new tier. Closing it grants the gems that its ticket holds.
class JinJiWindow : public Window {
public:
    explicit JinJiWindow(Node& node);

    /// `gem` is shown; `owed` keeps the gems the player's for as long as the window is open.
    void Init(int gem, OwedTicket owed);

private:
    void OnClose();

    OwedTicket m_owed;
};

} // namespace fc
