#pragma once

#include "core/widgets/ShakingIcon.h"

namespace fc {

/// The start screen's way to the limited offer.
class XianGouBox : public ShakingIcon {
public:
    explicit XianGouBox(Node& button) : ShakingIcon(button, ShowViewType::XianGouShopView) {}
};

} // namespace fc
