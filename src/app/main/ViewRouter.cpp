#include "app/main/ViewRouter.h"

#include "app/main/MainViewModel.h"
#include "battle_ui/result/LoseWindow.h"
#include "battle_ui/result/WinWindow.h"
#include "core/messages/ViewMessages.h"
#include "home/resources/ResourceWarningDialog.h"

namespace fc {

ViewRouter::ViewRouter(Node& node, const ResidentViews& views, MainViewModel& viewModel)
    : MainWindowPart(node, views)
{
    Keep(viewModel.WinRequest.Observe([this] { Open<WinWindow>("UI/ShengLi"); }));
    Keep(viewModel.LoseRequest.Observe([this] { Open<LoseWindow>("UI/ShiBai"); }));
    Subscribe<ShowResourceWarningDialogMessage>([this](const auto& message) {
        Open<ResourceWarningDialog>("UI/ResourceWarning", [&](auto& dialog) { dialog.Init(message.coin); });
    });
    Subscribe<ShowViewMessage>([this](const auto& message) { OnShowViewMessage(message); });
}

void ViewRouter::OnShowViewMessage(const ShowViewMessage& message)
{
    switch (message.type) {
    default: return;
    }
}

} // namespace fc
