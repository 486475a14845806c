#pragma once

#include "core/types/ShopTypes.h"

#include <string>

namespace fc {

/// One row of the table of gem-priced goods.
struct InternalBuyGoods {
    std::string idAndroid{};
    std::string idIos{};
    InternalPayType type = InternalPayType::None;
    float money = 0;
    int gold = 0;
    int gem = 0;
    int consumeGold = 0;
    int consumeGem = 0;
};

} // namespace fc
