#pragma once

#include "core/widgets/ShakingIcon.h"

namespace fc {

/// The start screen's way to the offline income.
class OfflineBox : public ShakingIcon {
public:
    explicit OfflineBox(Node& button) : ShakingIcon(button, ShowViewType::Offline) {}
};

} // namespace fc
