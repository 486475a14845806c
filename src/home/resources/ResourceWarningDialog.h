#pragma once

#include "engine/mvvm/Window.h"

namespace fc {

/// Says that coins or gems are short, and offers the way to the shop.
class ResourceWarningDialog : public Window {
public:
    explicit ResourceWarningDialog(Node& node);

    /// False when it is gems that are short.
    void Init(bool coin);

private:
    void OnGoShop();

    bool m_coin = false;
};

} // namespace fc
