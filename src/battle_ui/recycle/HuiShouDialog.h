#pragma once

#include "battle_ui/recycle/HuiShouViewModel.h"
#include "core/services/IUserDataService.h"
#include "engine/mvvm/Window.h"

namespace fc {

/// Asks before a group is sold for half the price of the next recruit.
class HuiShouDialog : public Window {
public:
    explicit HuiShouDialog(Node& node);

    void InitMessage(DragGroup& huiShouUnit);

private:
    void OnHuiShouRequest() { Dismiss(); }

    HuiShouViewModel m_viewModel{Service<ILevelService>(), Service<IUserDataService>()};
};

} // namespace fc
