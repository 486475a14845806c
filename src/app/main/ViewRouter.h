#pragma once

#include "app/main/MainWindowPart.h"

namespace fc {

class MainViewModel;
struct ShowViewMessage;

/// Opens the windows and shows the resident views that the screens ask for.
class ViewRouter : public MainWindowPart {
public:
    ViewRouter(Node& node, const ResidentViews& views, MainViewModel& viewModel);

private:
    void OnShowViewMessage(const ShowViewMessage& message);
};

} // namespace fc
