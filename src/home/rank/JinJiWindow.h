#pragma once

#include "core/save/OwedTicket.h"
#include "engine/mvvm/Window.h"

namespace fc {

/// "UI/JinJi": the promotion to a new tier. Closing it grants the gems.
class JinJiWindow : public Window {
public:
    explicit JinJiWindow(Node& node);

    /// `owed` keeps the gems the player's for as long as the window is open.
    void Init(int gem, OwedTicket owed);

private:
    void OnClose();

    int m_gem = 0;
    OwedTicket m_owed;
};

} // namespace fc
