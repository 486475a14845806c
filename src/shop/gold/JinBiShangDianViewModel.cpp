/*
 * Takes the gold shop's two kinds of purchase. A coin or gem pack is only asked for, by publishing
 * an InternalPayMessage, whereas a gem-priced offer is settled here in one call: room for
 * soldiers, payment, daily count, delivery. The limits live in the save, reached through the
 * getter and setter pairs of kLimits, so this class keeps no count of its own.
 */
#include "shop/gold/JinBiShangDianViewModel.h"

#include "core/messages/PlatformMessages.h"
#include "core/services/Payment.h"
#include "core/sound/SFXManager.h"
#include "shop/catalogue/InternalPayData.h"

#include <algorithm>

namespace fc {
namespace {

using Save = IUserDataService;
using Type = InternalPayType;

constexpr std::pair<BuyType, Type> kPacks[]{
    {BuyType::BuyCoin1, Type::gold1}, {BuyType::BuyCoin2, Type::gold2}, {BuyType::BuyCoin3, Type::gold3},
    {BuyType::BuyCoin4, Type::gold4}, {BuyType::BuyCoin5, Type::gold5}, {BuyType::BuyCoin6, Type::gold6},
    {BuyType::BuyGem1, Type::gem1},   {BuyType::BuyGem2, Type::gem2},   {BuyType::BuyGem3, Type::gem3},
    {BuyType::BuyGem4, Type::gem4},   {BuyType::BuyGem5, Type::gem5},   {BuyType::BuyGem6, Type::gem6},
};

struct DailyLimit {
    Type offer;
    int (Save::*getLeft)() const;
    void (Save::*setLeft)(int);
};

// An offer missing from this list counts as unlimited: GetLimitCount gives nothing for it, and
// ConsumptionLimitCount leaves the save alone.
constexpr std::array kLimits{
    DailyLimit{Type::gembuytroopsLevel4, &Save::GetGembuytroopsLevel4Count,
               &Save::SetGembuytroopsLevel4Count},
    DailyLimit{Type::gembuytroopsEliteLevel4, &Save::GetGembuytroopsEliteLevel4Count,
               &Save::SetGembuytroopsEliteLevel4Count},
    DailyLimit{Type::gembuytroopsHeroLevel4, &Save::GetGembuytroopsHeroLevel4Count,
               &Save::SetGembuytroopsHeroLevel4Count},
};

// The result points into kLimits, which lasts as long as the program; null means no limit.
const DailyLimit* LimitOf(Type offer)
{
    const auto found = std::ranges::find(kLimits, offer, &DailyLimit::offer);
    return found == kLimits.end() ? nullptr : &*found;
}

} // namespace

JinBiShangDianViewModel::JinBiShangDianViewModel(IUserDataService& userDataService,
                                                 ILevelService& levelService,
                                                 IThirdPartSDKService& thirdPartSDKService,
                                                 const Clock& clock)
    : userData(userDataService.GetUserData()), m_userDataService(userDataService),
      m_levelService(levelService), m_thirdPartSDKService(thirdPartSDKService), m_clock(clock)
{
}

void JinBiShangDianViewModel::OnBuyClick(BuyType buyType) const
{
    for (const auto& [button, product] : kPacks) {
        if (button == buyType)
            MessageHub::Publish(InternalPayMessage{{this}, product});
    }
    BuyRequest.Raise({buyType});
}

void JinBiShangDianViewModel::OnGemBuyClick(InternalPayType payType)
{
    // The range test relies on the gem offers standing together in InternalPayType. It comes
    // before LacksRoomFor, so no other product asks about room.
    if (payType < Type::gembuytroopsLevel4 || payType > Type::gembuygold3 || LacksRoomFor(payType))
        return;

    const InternalPayValue offer = m_thirdPartSDKService.GetInternalPayValue(payType);
    // Payment precedes the count and the delivery, so a refusal leaves both untouched. Here
    // offer.gem is the price, while offer.gold goes into the delivery.
    if (!PayGems(m_userDataService, m_thirdPartSDKService, offer.gem))
        return;

    ConsumptionLimitCount(payType);
    SFXManager::Play(SFXManager::InternalPayClip);
    MessageHub::Publish(InternalPayData::Delivery(this, payType, offer.gold, 0, m_userDataService, m_clock));
    m_thirdPartSDKService.GemBuy(offer.id);
}

std::optional<int> JinBiShangDianViewModel::GetLimitCount(InternalPayType payType) const
{
    const DailyLimit* limit = LimitOf(payType);
    // An offer that is used up gives an optional holding 0, which still tests true; only an offer
    // without a limit gives nullopt.
    return limit ? std::optional((m_userDataService.*limit->getLeft)()) : std::nullopt;
}

bool JinBiShangDianViewModel::LacksRoomFor(InternalPayType payType)
{
    const int soldiers = InternalPayData::CountSoldiers(payType);
    // With 0 soldiers the level service is not asked at all.
    return soldiers > 0 && m_levelService.IsNeedSoldierBarracksUpperLimitTips(soldiers, true);
}

void JinBiShangDianViewModel::ConsumptionLimitCount(InternalPayType payType)
{
    if (const DailyLimit* limit = LimitOf(payType))
        (m_userDataService.*limit->setLeft)((m_userDataService.*limit->getLeft)() - 1);
}

} // namespace fc
