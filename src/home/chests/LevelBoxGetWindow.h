#pragma once

#include "core/save/OwedTicket.h"
#include "engine/mvvm/Window.h"

namespace fc {

/// Announces a gold chest, and sends it off to its counter when it closes.
class LevelBoxGetWindow : public Window {
public:
    explicit LevelBoxGetWindow(Node& node);

    /// Holds the claim on the chest until the counter takes over.
    void Init(OwedTicket chest) { m_chest = std::move(chest); }

private:
    void OnClose();

    const Widget& m_goldBox = Find("goldBox");
    OwedTicket m_chest;
};

} // namespace fc
