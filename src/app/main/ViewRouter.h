#pragma once

#include "app/main/MainWindowPart.h"
#include "core/types/ViewTypes.h"

namespace fc {

class MainViewModel;
struct GetRoleMessage;
struct ShowHuiShouDialogMessage;
struct ShowShuXingDialogMessage;
struct ShowViewMessage;

/// Opens the windows and shows the resident views that the screens ask for.
class ViewRouter : public MainWindowPart {
public:
    ViewRouter(Node& node, const ResidentViews& views, MainViewModel& viewModel);

private:
    /// Lifts a resident pop-up over the open windows, from which it may have been asked for.
    template <class T>
    T& InFront(T& popup) const
    {
        popup.Root().SetParent(m_windows.Root());
        return popup;
    }

    void OnShowResourceWaringDialog(bool coin) const;
    void OnShowHuiShouDialog(const ShowHuiShouDialogMessage& message) const;
    void OnShowShuXingDialog(const ShowShuXingDialogMessage& message) const;
    Routine OnGetRoleMessage(GetRoleMessage message);
    void OnShowShopWindow(float initScrollPos) const;
    void OnShowViewMessage(const ShowViewMessage& message);
    Routine ShowViewWhenLanded(ShowViewMessage message);
    void OpenMatch() const;
    void OpenPVPWarning(PVPTipsType type) const;
    Routine OpenResult(bool won);
    void OpenLeaderboard() const;
    void OpenLogin() const;
};

} // namespace fc
