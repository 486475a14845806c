#pragma once

#include "core/types/SdkTypes.h"
#include "platform/sdk/LocalProduct.h"

namespace fc {

/// Store billing. Every paid order that the store reports as unacknowledged is kept, in memory and in the
/// preferences, until the game says that it is finished.
class CorvanePurchase {
public:
    static constexpr const char* KEY_SAVE_MISSING_ORDER = "SaveMissingOrder";

    /// Loads the kept orders and asks the store for its own. Call once.
    static void Init();

    static void InternalPay(const std::string& storeId, SdkCallback callback);

    /// `skutype` is "inapp" or "subs". The orders in the answer are kept as they arrive.
    static void QueryPurchases(const std::string& skutype);

    /// Asks for the purchases of both kinds, and calls `onListed` once both lists have come and been kept.
    static void ListPurchases(std::function<void()> onListed);

    /// Shows the kept orders to the callback, before it returns.
    static void DealMissingOrder(const MissingOrderCallback& callback);

    /// Lets go of an order whose goods are in the written save.
    static void FinishOrder(const std::string& orderId);

    /// Reads "localproducts.json", whose products `BuyProductId` can then buy by their own identifiers.
    static void ImportProducts();
    static void BuyProductId(const std::string& id, SdkCallback callback);

    /// The products of the store's export "IAPProductCatalog.json".
    static std::vector<LocalProduct> IAPConvert();
};

} // namespace fc
