#pragma once

#include "shop/badges/EntitlementBox.h"

namespace fc {

/// The ghost-help icon, which records bought ghost help and catches its box.
class GhostBox : public EntitlementBox {
public:
    explicit GhostBox(Node& badge);
};

} // namespace fc
