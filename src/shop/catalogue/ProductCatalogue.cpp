/*
 * Builds the price list of the shop once, in the constructor, and answers lookups by type or by
 * identifier. Two constant tables feed one map: store products get the common prefix and a money
 * price, while gem offers and configuration rows keep their identifier as written and have no
 * money price. Both lookups return a copy, and a default value when nothing matches, so callers
 * need no null check but must be ready for an unknown product.
 */
#include "shop/catalogue/ProductCatalogue.h"

#include "shop/catalogue/InternalPayData.h"

#include <fmt/format.h>

#include <algorithm>

namespace fc {
namespace {

using Type = InternalPayType;
namespace Data = InternalPayData;

// One line of the tables below, still without the prefix and the price text.
struct Row {
    Type type;
    // For store rows only the end of the identifier. Its number need not match the type's: `gold1`
    // is sold as "gold.2".
    const char* id;
    // What is granted for store products, but for gem offers `gem` is the cost: `gembuygold1`
    // gives 27500 coins for 1000 gems.
    InternalPayCommon amounts;
    // Left at 0 in rows that are not sold for money.
    float money = 0;
};

// Joined directly to the row's identifier, so the final dot belongs here.
constexpr std::string_view kStorePrefix = "com.tavroque.fennowcrag.";

/// Sold by the store, under the prefix and these identifiers.
constexpr std::array kStoreProducts{
    Row{Type::gold1, "gold.2", Data::gold1, 0.99f},
    Row{Type::gold2, "gold.3", Data::gold2, 4.99f},
    Row{Type::gold3, "gold.4", Data::gold3, 9.99f},
    Row{Type::gold4, "gold.5", Data::gold4, 19.99f},
    Row{Type::gold5, "gold.6", Data::gold5, 49.99f},
    Row{Type::gold6, "gold.7", Data::gold6, 99.99f},
    Row{Type::gem1, "gem.1", Data::gem1, 0.99f},
    Row{Type::gem2, "gem.2", Data::gem2, 4.99f},
    Row{Type::gem3, "gem.3", Data::gem3, 9.99f},
    Row{Type::gem4, "gem.4", Data::gem4, 19.99f},
    Row{Type::gem5, "gem.5", Data::gem5, 49.99f},
    Row{Type::gem6, "gem.6", Data::gem6, 99.99f},
    Row{Type::troops1, "troops.1", Data::troops1, 19.99f},
    Row{Type::troops2, "troops.2", Data::troops2, 49.99f},
    Row{Type::troops3, "troops.3", Data::troops3, 99.99f},
    Row{Type::buyHuoYanFaShiLiBao, "soldier.1", Data::buyHuoYanFaShiLiBao, 1.99f},
    Row{Type::buyJingYingQiBingLiBao, "soldier.2", Data::buyJingYingQiBingLiBao, 1.99f},
    Row{Type::buyZhanCheLiBao, "soldier.3", Data::buyZhanCheLiBao, 1.99f},
    Row{Type::buyQiBingLiBao, "soldier.4", Data::buyQiBingLiBao, 1.99f},
    Row{Type::buyDunBingLiBao, "soldier.5", Data::buyDunBingLiBao, 1.99f},
    Row{Type::buyGongBingLiBao, "soldier.6", Data::buyGongBingLiBao, 1.99f},
    Row{Type::shouChong, "shouchong", Data::shouChong, 0.99f},
    Row{Type::vipMonth, "vip3", Data::vip, 4.99f},
    Row{Type::vip, "vip", Data::vip, 9.99f},
    Row{Type::xianGou, "xiangou", Data::xianGou, 4.99f},
    Row{Type::ghostHelpMonth, "deity1", Data::ghost, 4.99f},
    Row{Type::ghostHelp, "deity2", Data::ghost, 9.99f},
    Row{Type::passCheck, "passcheckvip", Data::passCheckVIP, 9.99f},
};

/// Offers paid with gems, under their analytics events, and the configuration rows.
constexpr std::array kOtherRows{
    Row{Type::gembuytroopsLevel4, "Event.GemBuyTroopsLevel4.Succeed", Data::gemBuyTroopsLevel4},
    Row{Type::gembuytroopsEliteLevel4, "Event.GemBuyTroopsEliteLevel4.Succeed",
        Data::gemBuyTroopsEliteLevel4},
    Row{Type::gembuytroopsHeroLevel4, "Event.GemBuyTroopsHeroLevel4.Succeed", Data::gemBuyTroopsHeroLevel4},
    Row{Type::gembuygold1, "Event.GemBuyGold1.Succeed", Data::gemBuyGold1},
    Row{Type::gembuygold2, "Event.GemBuyGold2.Succeed", Data::gemBuyGold2},
    Row{Type::gembuygold3, "Event.GemBuyGold3.Succeed", Data::gemBuyGold3},
    Row{Type::autoMergeCofig, "autoMergeCofig", Data::autoMergeCofig},
    Row{Type::barracksUnlockCofig, "barracksUnlockCofig", Data::barracksUnlockCofig},
};

} // namespace

ProductCatalogue::ProductCatalogue()
{
    // The tables must not share a type: the map holds one entry for each, and a later row would
    // replace an earlier one.
    for (const Row& row : kStoreProducts)
        InitInternalPayValue(row.type, std::string(kStorePrefix) + row.id, row.money, row.amounts.coin,
                             row.amounts.gem);
    // These identifiers go in without the prefix, so a lookup by identifier needs the bare text,
    // such as "autoMergeCofig".
    for (const Row& row : kOtherRows)
        InitInternalPayValue(row.type, row.id, row.money, row.amounts.coin, row.amounts.gem);
}

InternalPayValue ProductCatalogue::GetInternalPayValue(InternalPayType type) const
{
    const auto row = m_internalPayValueDic.find(type);
    // Uses `find` because the method is const and a missing type must not add an entry.
    return row == m_internalPayValueDic.end() ? InternalPayValue{} : row->second;
}

InternalPayValue ProductCatalogue::GetInternalPayValue(std::string_view id) const
{
    // The map is keyed by type, so an identifier is searched for entry by entry. It must match in
    // full: "gem.1" finds nothing, as the stored text begins with the prefix.
    for (const auto& [type, row] : m_internalPayValueDic) {
        if (row.id == id)
            return row;
    }
    return {};
}

void ProductCatalogue::InitInternalPayValue(InternalPayType type, std::string id, float money, int gold,
                                            int gem)
{
    // The price text is made from the same number as `money`, so the two cannot drift apart: 4.99
    // is shown as "$4.99". It is a fixed dollar text, not the store's local price.
    m_internalPayValueDic[type] = {type, std::move(id), money, fmt::format("${}", money), gold, gem};
}

} // namespace fc
