#include "app/main/ViewRouter.h"

#include "app/main/MainViewModel.h"
#include "battle_ui/barracks/AutoMergePanelView.h"
#include "battle_ui/barracks/BattlePocketMenuLackOfSpaceWindowView.h"
#include "battle_ui/barracks/BattlePocketMenuUnlockWindowView.h"
#include "battle_ui/recycle/HuiShouDialog.h"
#include "battle_ui/result/LoseWindow.h"
#include "battle_ui/result/WinWindow.h"
#include "core/messages/BoardMessages.h"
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
    Subscribe<ShowHuiShouDialogMessage>([this](const ShowHuiShouDialogMessage& message) {
        if (message.dragGroup)
            Open<HuiShouDialog>("UI/HuiShouDialog",
                                [&](auto& dialog) { dialog.InitMessage(*message.dragGroup); });
    });
    Subscribe<ShowViewMessage>([this](const auto& message) { OnShowViewMessage(message); });
}

void ViewRouter::OnShowViewMessage(const ShowViewMessage& message)
{
    switch (message.type) {
    case ShowViewType::AutoMergePanel: return ShowGuarded(m_views.autoMergePanelView);
    case ShowViewType::BattlePocketMenuUnlockWindow:
        return Open<BattlePocketMenuUnlockWindowView>(
            "UI/BattlePocketMenuUnlockWindowView", [&](auto& window) { window.SetShowData(message.type); });
    case ShowViewType::BattlePocketMenuLackOfSpaceWindow:
        return Open<BattlePocketMenuLackOfSpaceWindowView>("UI/BattlePocketMenuLackOfSpaceWindowView",
                                                           [](auto& window) { window.ShowData(); });
    default: return;
    }
}

} // namespace fc
