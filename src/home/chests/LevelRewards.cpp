/*
 * Reads the balance of milestones and chests from one XML file and tells which award a milestone
 * pays. Load fills the whole record at once and sends each amount range through ReadRange, so a
 * malformed range is reported at loading and not when a reward is rolled. AwardOf then needs
 * nothing but the loaded list.
 */
#include "home/chests/LevelRewards.h"

#include "core/data/SoldierTypeGenerator.h"
#include "engine/base/Element.h"

namespace fc {
namespace {

AmountRange ReadRange(const Element& element, std::string_view name)
{
    const std::vector<int> ends = element.List<int>(name);
    // Equal ends pass, which makes the amount fixed.
    if (ends.size() != 2 || ends[0] > ends[1])
        element.Fail("needs a least and a most for", name);
    return {ends[0], ends[1]};
}

} // namespace

LevelRewards LevelRewards::Load(const Assets& assets)
{
    const Element file = Element::Load(assets, "Level/rewards.xml");
    const Element& milestones = file.Child("Milestones");
    const Element& iron = file.Child("IronBox");
    const Element& gold = file.Child("GoldBox");
    return {
        .levelAwards = milestones.List<LevelAwardType>("levelAwards"),
        .rewardGold = ReadRange(milestones, "rewardGold"),
        .rewardGem = ReadRange(milestones, "rewardGem"),
        .ironBox = {ReadRange(iron, "ironCoin"), ReadRange(iron, "ironGem"), ReadRange(iron, "soliderLevel"),
                    SoldierTypeGenerator::RandomSoldier, true},
        .goldBox = {ReadRange(gold, "goldCoin"), ReadRange(gold, "goldGem"), ReadRange(gold, "heroLevel"),
                    SoldierTypeGenerator::RandomHero, false},
        .boxOpenTime = gold.Get<int>("boxOpenTime"),
        .adRemoveTime = gold.Get<int>("adRemoveTime"),
        .openNeedCoin = gold.Get<int>("openNeedCoin"),
    };
}

LevelAwardType LevelRewards::AwardOf(int milestone) const
{
    // A negative milestone counts as 0, since the cast would otherwise turn it into a huge index.
    // With four awards listed, milestone 5 takes index 1.
    return levelAwards[static_cast<std::size_t>(std::max(milestone, 0)) % levelAwards.size()];
}

} // namespace fc
