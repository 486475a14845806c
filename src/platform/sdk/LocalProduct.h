#pragma once

#include <string>

namespace fc {

/// A product as a store's own catalogue describes it.
struct LocalProduct {
    static constexpr int kSubscription = 2;

    std::string GetSkuType() const { return type == kSubscription ? "subs" : "inapp"; }
    /// Its identifier in the store of this platform.
    std::string GetProductId() const;

    std::string id;
    int type = 0;
    std::string storeIdAndroid;
    std::string storeIdIOS;
    std::string storeIdCH;
    std::string name;
    std::string des;
    std::string price;
};

} // namespace fc
