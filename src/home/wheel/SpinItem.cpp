/*
 * Rolls the value of a wheel prize according to its kind, then writes the slot's label from it.
 */
#include "home/wheel/SpinItem.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace fc {
namespace {

int GuestHeroLevel(int campaignLevel)
{
    constexpr int kFirstHeroLevel = 2;
    constexpr int kCampaignLevelsPerHeroLevel = 100;
    // Campaign levels 1 to 100 give 2 and level 101 gives 3, up to kMaxSoldierLevel.
    return std::min(kFirstHeroLevel + (campaignLevel - 1) / kCampaignLevelsPerHeroLevel, kMaxSoldierLevel);
}

} // namespace

void SpinItem::RandomValue(Random& random, int level)
{
    const SpinKind& kind = SpinKind::Of(type);
    if (type == SpinItemType::TianJiangQiBing)
        value = GuestHeroLevel(level);
    else if (type == SpinItemType::QiBingHuJia)
        value = 10 * random.Range(1, 4);
    else if (kind.measure == SpinKind::Measure::Percent)
        value = 3 * random.Range(1, 5);
    WriteLabel();
}

void SpinItem::WriteLabel()
{
    const SpinKind& kind = SpinKind::Of(type);
    // A hero's value can be its level, so the label shows a count of 1 instead.
    tips = kind.measure == SpinKind::Measure::Heroes ? "1" : kind.Label(value);
}

} // namespace fc
