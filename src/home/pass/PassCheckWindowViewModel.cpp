/*
 * Carries out the claim of a pass tier. OnBuyClick checks the tier, rolls its goods and makes sure
 * the soldiers have room; only then does it store the progress, publish the grant and raise
 * BuyRequest for the window. RollTier adds up the rewards due, with GetReward turning each into
 * goods.
 */
#include "home/pass/PassCheckWindowViewModel.h"

#include "core/data/SoldierTypeGenerator.h"
#include "core/messages/RewardMessages.h"
#include "home/chests/ChestContents.h"

#include <span>

namespace fc {
namespace {

constexpr int kVfxCount = 40;

/// The chests of the pass open on the spot, and hold less than those of the campaign.
constexpr ChestContents kIronChest{{1000, 1000}, {20, 20}, {1, 1}, SoldierTypeGenerator::RandomSoldier, true};
// Equal ends make the amounts fixed. Unlike the campaign's gold chest, this one draws from
// RandomSoldier.
constexpr ChestContents kGoldChest{
    {2000, 2000}, {30, 30}, {1, 1}, SoldierTypeGenerator::RandomSoldier, false};

} // namespace

PassCheckWindowViewModel::PassCheckWindowViewModel(IUserDataService& userDataService,
                                                   ILevelService& levelService, Random& random)
    : userData(userDataService.GetUserData()), m_userDataService(userDataService),
      m_levelService(levelService), m_random(random)
{
}

void PassCheckWindowViewModel::OnBuyClick(int tier)
{
    if (!PassTiers::IsClaimable(tier, m_userDataService.GetLevel(), m_userDataService.GetPassCheckLevel()))
        return;

    // The roll comes before the check for room, which needs the number of soldiers. A refused
    // claim discards the roll, and the next click rolls again.
    const Goods goods = RollTier(tier);
    const auto soldiers = static_cast<int>(goods.soldiers.size());
    if (soldiers > 0 && m_levelService.IsNeedSoldierBarracksUpperLimitTips(soldiers, true))
        return;

    // Stored before anything is announced, so whoever reacts to the messages finds the tier
    // claimed, and another click on it fails IsClaimable.
    m_userDataService.SetPassCheckLevel(PassTiers::LevelOf(tier));
    ResAddMessage grant{{this}, goods.coin, goods.gem, kVfxCount};
    grant.soliderData = goods.soldiers;
    MessageHub::Publish(grant);
    // The cards are not put into the grant message, so they are added here.
    m_userDataService.SetDoubleCoinCount(m_userDataService.GetDoubleCoinCount() + goods.doubleCoinCards);
    BuyRequest.Raise({tier, goods.doubleCoinCards > 0});
}

Goods PassCheckWindowViewModel::RollTier(int tier) const
{
    const PassCheckRewardItem row = PassTiers::RewardsOf(tier);
    Goods sum;
    // The span points into `row`, which must therefore outlive the loop. Tier 7 uses row 2:
    // everyone gets a double coin card, and an owner also gets 50 gems and an iron chest, which
    // makes 1000 coins and 70 gems besides the chest's soldiers.
    for (const PassCheckReward reward : std::span(row).first(m_userDataService.GetPassCheckVIP() ? 3 : 1)) {
        const Goods goods = GetReward(reward);
        sum.coin += goods.coin;
        sum.gem += goods.gem;
        sum.doubleCoinCards += goods.doubleCoinCards;
        sum.soldiers.insert(sum.soldiers.end(), goods.soldiers.begin(), goods.soldiers.end());
    }
    return sum;
}

Goods PassCheckWindowViewModel::GetReward(PassCheckReward reward) const
{
    switch (reward.type) {
    case PassCheckRewardType::jinBi: return {.coin = reward.num};
    case PassCheckRewardType::zuanShi: return {.gem = reward.num};
    case PassCheckRewardType::shuangBeiJinBi: return {.doubleCoinCards = reward.num};
    case PassCheckRewardType::tieXiangZi: return kIronChest.Roll(m_random);
    case PassCheckRewardType::jinXiangZi: return kGoldChest.Roll(m_random);
    }
    // A value outside the enumeration pays nothing.
    return {};
}

} // namespace fc
