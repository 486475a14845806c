#pragma once

#include "core/widgets/ShakingIcon.h"

namespace fc {

/// The start screen's way to the first top-up.
class ShouChongBox : public ShakingIcon {
public:
    explicit ShouChongBox(Node& button) : ShakingIcon(button, ShowViewType::ShouChongShopView) {}
};

} // namespace fc
