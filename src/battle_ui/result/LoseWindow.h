#pragma once

#include "battle_ui/result/ResultWindow.h"

namespace fc {

/// The defeat window, which also offers the way to stronger soldiers.
class LoseWindow : public ResultWindow {
public:
    explicit LoseWindow(Node& node);

    void Init(int coin, int gem, BattleType battleOverType)
    {
        ShowResult(m_viewModel, coin, gem, battleOverType);
    }

private:
    LoseViewModel m_viewModel{Services()};
};

} // namespace fc
