#pragma once

#include "core/messages/RewardMessages.h"
#include "core/types/ShopTypes.h"
#include "core/types/SoldierData.h"

#include <optional>

namespace fc {

class Clock;
class IUserDataService;

struct InternalPayCommon {
    int coin = 0;
    int gem = 0;
};

/// Soldiers of one grade and level in a product.
struct SoldierBatch {
    int count = 0;
    int level = 0;
    int grade = 0;
};

/// What each product delivers.
namespace InternalPayData {

// Named after their products. NOLINTBEGIN(readability-identifier-naming)
constexpr InternalPayCommon gold1{5500, 0};
constexpr InternalPayCommon gold2{30000, 0};
constexpr InternalPayCommon gold3{65000, 0};
constexpr InternalPayCommon gold4{140000, 0};
constexpr InternalPayCommon gold5{375000, 0};
constexpr InternalPayCommon gold6{800000, 0};
constexpr InternalPayCommon gem1{0, 220};
constexpr InternalPayCommon gem2{0, 1200};
constexpr InternalPayCommon gem3{0, 2600};
constexpr InternalPayCommon gem4{0, 5600};
constexpr InternalPayCommon gem5{0, 15000};
constexpr InternalPayCommon gem6{0, 32000};
constexpr InternalPayCommon troops1{0, 0};
constexpr InternalPayCommon troops2{0, 0};
constexpr InternalPayCommon troops3{0, 0};
constexpr InternalPayCommon buyHuoYanFaShiLiBao{0, 0};
constexpr InternalPayCommon buyJingYingQiBingLiBao{0, 0};
constexpr InternalPayCommon buyZhanCheLiBao{0, 0};
constexpr InternalPayCommon buyQiBingLiBao{0, 0};
constexpr InternalPayCommon buyDunBingLiBao{0, 0};
constexpr InternalPayCommon buyGongBingLiBao{0, 0};
constexpr InternalPayCommon shouChong{10000, 200};
constexpr InternalPayCommon vip{0, 0};
constexpr InternalPayCommon xianGou{10000, 200};
constexpr InternalPayCommon ghost{0, 0};
constexpr InternalPayCommon passCheckVIP{0, 0};

// Offers paid with gems: `gem` is the price.
constexpr InternalPayCommon gemBuyTroopsLevel4{0, 400};
constexpr InternalPayCommon gemBuyTroopsEliteLevel4{0, 800};
constexpr InternalPayCommon gemBuyTroopsHeroLevel4{0, 1080};
constexpr InternalPayCommon gemBuyGold1{27500, 1000};
constexpr InternalPayCommon gemBuyGold2{60000, 2000};
constexpr InternalPayCommon gemBuyGold3{130000, 4000};

/// The gem price of a merge period, and its seconds.
constexpr InternalPayCommon autoMergeCofig{100, 600};
/// The room that one unlock adds, and its gem price.
constexpr InternalPayCommon barracksUnlockCofig{50, 100};
// NOLINTEND(readability-identifier-naming)

/// The level of the hero whom ghost help brings to every battle.
constexpr int kGhostLevel = 5;

/// What can be told of a product's soldiers before they are drawn.
std::vector<SoldierBatch> GetSoldierBatches(InternalPayType type);
int CountSoldiers(InternalPayType type);

/// The product's soldiers as new cards, drawn afresh on each call; nothing for a product without any.
std::optional<SoldierDatas> GetInternalPaySoliderList(InternalPayType type, IUserDataService& userDataService,
                                                      const Clock& clock);

/// The grant of a product that has been paid for: these coins and gems, and its soldiers.
ResAddMessage Delivery(Sender sender, InternalPayType type, int coin, int gem,
                       IUserDataService& userDataService, const Clock& clock);

/// The hero of the limited offer, who changes every 24 hours from the first start.
SoldierData GetXianGouSoldier(const IUserDataService& userDataService, const Clock& clock);

} // namespace InternalPayData
} // namespace fc
