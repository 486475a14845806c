#pragma once

#include <string>

namespace fc {

/// The rows of the product catalogue: store products, gem-priced offers and two configuration rows.
enum class InternalPayType {
    // Templates and scripts name the products so. NOLINTBEGIN(readability-identifier-naming)
    None,
    gold1,
    gold2,
    gold3,
    gold4,
    gold5,
    gold6,
    gem1,
    gem2,
    gem3,
    gem4,
    gem5,
    gem6,
    troops1,
    troops2,
    troops3,
    buyHuoYanFaShiLiBao,
    buyJingYingQiBingLiBao,
    buyZhanCheLiBao,
    buyQiBingLiBao,
    buyDunBingLiBao,
    buyGongBingLiBao,
    shouChong,
    vip,
    vipMonth,
    ghostHelp,
    ghostHelpMonth,
    xianGou,
    passCheck,
    gembuytroopsLevel4,
    gembuytroopsEliteLevel4,
    gembuytroopsHeroLevel4,
    gembuygold1,
    gembuygold2,
    gembuygold3,
    autoMergeCofig,      ///< `gold` is the gem price of a merge period, `gem` its length in seconds
    barracksUnlockCofig, ///< `gold` is the capacity that one unlock adds, `gem` its price
    // NOLINTEND(readability-identifier-naming)
};

/// One row of the catalogue. The default is the empty row that a failed lookup returns.
struct InternalPayValue {
    InternalPayType type = InternalPayType::None;
    std::string id{};
    float money = 0; ///< US dollars
    std::string moneyString{};
    int gold = 0;
    int gem = 0; ///< credited by a store product; the price of a gem-priced offer
};

/// The buttons of the coin and gem shop.
enum class BuyType {
    BuyCoinFree,
    BuyCoin1,
    BuyCoin2,
    BuyCoin3,
    BuyCoin4,
    BuyCoin5,
    BuyCoin6,
    BuyCoin7,
    BuyCoin8,
    BuyCoin9,
    BuyGem1,
    BuyGem2,
    BuyGem3,
    BuyGem4,
    BuyGem5,
    BuyGem6,
    BuyHuoYanFaShiLiBao,
    BuyJingYingQiBingLiBao,
    BuyZhanCheLiBao,
    BuyQiBingLiBao,
    BuyDunBingLiBao,
    BuyGongBingLiBao,
    ZuanShiYingXiong,
    GemBuyTroopsLevel4,
    GemBuyTroopsEliteLevel4,
    GemBuyTroopsHeroLevel4,
};

/// The context of the shop's request to confirm a purchase.
struct BuyCoinGem {
    BuyType buyType = BuyType::BuyCoinFree;
};

} // namespace fc
