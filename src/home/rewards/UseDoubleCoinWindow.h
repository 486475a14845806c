#pragma once

#include "engine/mvvm/Window.h"

namespace fc {

/// Asks whether to use a double-coin card. Using it is the business of the cards' counter.
class UseDoubleCoinWindow : public Window {
public:
    explicit UseDoubleCoinWindow(Node& node);

private:
    void OnUseCard();

    const Widget& m_box = Find("box");
};

} // namespace fc
