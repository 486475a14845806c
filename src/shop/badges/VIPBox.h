#pragma once

#include "shop/badges/EntitlementBox.h"

namespace fc {

/// The VIP badge: a way to the VIP shop until VIP is bought, and a mark of honour afterwards.
class VIPBox : public EntitlementBox {
public:
    explicit VIPBox(Node& badge);

    void CheckVIPState();

private:
    Routine DoFlyEffect(bool month);

    Widget& m_notVip = Find("notVip");
    Widget& m_isVip = Find("isVip");
};

} // namespace fc
