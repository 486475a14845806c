#pragma once

#include "engine/mvvm/Window.h"

namespace fc {

/// Says that the barracks is full, and leads to the window that enlarges it.
class BattlePocketMenuLackOfSpaceWindowView : public Window {
public:
    explicit BattlePocketMenuLackOfSpaceWindowView(Node& node);

    void ShowData();

private:
    void OnConfirm();
};

} // namespace fc
