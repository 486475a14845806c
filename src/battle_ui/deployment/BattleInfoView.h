#pragma once

#include "battle_ui/deployment/BattleInfoViewModel.h"
#include "engine/mvvm/View.h"

namespace fc {

/// How many soldiers each side brings, with a "VS" between them.
class BattleInfoView : public View {
public:
    explicit BattleInfoView(Node& node);

    void Show(bool value);

private:
    BattleInfoViewModel m_viewModel{Service<ILevelService>()};
    Widget& m_vsTransform = Find("vsTransform");
    const float m_showDuration = Authored<float>("showDuration");
};

} // namespace fc
