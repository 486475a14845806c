#pragma once

#include "app/main/MainWindowPart.h"
#include "core/types/ViewTypes.h"

namespace fc {

class MainViewModel;
struct ShowViewMessage;

/// Opens the windows and shows the resident views that the screens ask for.
class ViewRouter : public MainWindowPart {
public:
    ViewRouter(Node& node, const ResidentViews& views, MainViewModel& viewModel);

private:
    void OnShowViewMessage(const ShowViewMessage& message);
    void OpenMatch() const;
    void OpenPVPWarning(PVPTipsType type) const;
};

} // namespace fc
