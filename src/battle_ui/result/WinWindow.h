#pragma once

#include "battle_ui/result/ResultWindow.h"

namespace fc {

/// The victory window. A boss's hero chest opens a second after it has closed.
class WinWindow : public ResultWindow {
public:
    explicit WinWindow(Node& node);

    void Init(int coin, int gem, BattleType battleOverType, LevelBoxType bossWinLevelBox,
              int bossWinHeroLevel);

private:
    void OnCollected(const Goods& prize) override;

    WinViewModel m_viewModel{Services()};
    LevelBoxType m_bossWinLevelBox = LevelBoxType::None;
    int m_bossWinHeroLevel = 0;
};

} // namespace fc
