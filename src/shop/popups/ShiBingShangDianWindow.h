#pragma once

#include "core/services/IUserDataService.h"
#include "engine/mvvm/Window.h"

namespace fc {

struct ShiBingShangDianViewModel {
    void OnCloseButton() const { CloseRequest.Raise(); }

    UserData& userData;
    InteractionRequest<> CloseRequest{};
};

/// The frame of a soldier shop. It has no stock, and no screen opens it.
class ShiBingShangDianWindow : public Window {
public:
    explicit ShiBingShangDianWindow(Node& node) : Window(node)
    {
        OnUse("shiBingShangDianClose", [this] { m_viewModel.OnCloseButton(); });
        Keep(m_viewModel.CloseRequest.Observe([this] { Exit(); }));
    }

private:
    ShiBingShangDianViewModel m_viewModel{Service<IUserDataService>().GetUserData()};
};

} // namespace fc
