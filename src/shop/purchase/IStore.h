#pragma once

#include "core/types/SdkTypes.h"

namespace fc {

/// What the purchase flow needs of the platform.
class IStore {
public:
    virtual ~IStore() = default;

    virtual void BuyProducId(const std::string& productId, SdkCallback callback) = 0;

    /// Shows the paid orders that are not finished, before it returns. An order's text is its product and
    /// its purchase token, with "|" between them.
    virtual void DealMissingOrder(const MissingOrderCallback& callback) = 0;
    virtual void FinishOrder(const std::string& orderId) = 0;

    /// Asks the store to list its paid orders anew. `onListed` is called once the list has come and its
    /// orders are shown by `DealMissingOrder`; a store that never answers never calls it.
    virtual void ListOrders(std::function<void()> onListed) = 0;

    virtual void LogEvent(const std::string& eventId, const EventLabels& labels) = 0;
};

} // namespace fc
