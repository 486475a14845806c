/*
 * Draws up an army on the board's rows of seven. The strongest groups are picked first, shuffled,
 * then sorted by line, so chance decides places only within a line. DrawUp writes slots into the
 * records the caller holds, while CopyOf makes separate records.
 */
#include "Formation.h"

#include "core/data/SoldierProp.h"
#include "core/services/IGameDataService.h"
#include "engine/base/Random.h"

namespace fc {
namespace {

constexpr std::array kColumnsFromTheMiddle{3, 2, 4, 1, 5, 0, 6};
constexpr int kColumns = kColumnsFromTheMiddle.size();

enum class Line { Melee, Shooters, Engines };

Line LineOf(const SoldierProp& prop)
{
    if (prop.projectile.empty())
        return Line::Melee;
    const bool isEngine = prop.type == SoldierType::TouShiChe || prop.type == SoldierType::NuChe;
    return isEngine ? Line::Engines : Line::Shooters;
}

SoldierDatas BestThatFit(SoldierDatas army)
{
    std::ranges::stable_sort(army, std::greater(), &SoldierData::level);
    SoldierDatas chosen;
    for (const SoldierDataPtr& group : army) {
        const bool isSecondHero =
            IsHeroType(group->type) && std::ranges::count(chosen, group->type, &SoldierData::type) > 0;
        if (!isSecondHero && std::ssize(chosen) < kBoardSlotCount)
            chosen.push_back(group);
    }
    return chosen;
}

} // namespace

SoldierDatas CopyOf(const SoldierDatas& army)
{
    SoldierDatas copy;
    for (const SoldierDataPtr& group : army)
        copy.push_back(std::make_shared<SoldierData>(*group));
    return copy;
}

void DrawUp(SoldierDatas& army, const IGameDataService& tables, Random& random)
{
    // What is not chosen below keeps this slot and stays a card.
    for (const SoldierDataPtr& group : army)
        group->slot = kCardSlot;

    SoldierDatas chosen = BestThatFit(army);
    for (int left = static_cast<int>(chosen.size()); left > 1; --left)
        std::swap(chosen[left - 1], chosen[random.Range(0, left)]);
    // A stable sort keeps the shuffled order inside each line.
    std::ranges::stable_sort(chosen, {}, [&](const SoldierDataPtr& group) {
        return LineOf(*tables.GetSoldierProp(group->type, group->level));
    });

    for (int place = 0; const SoldierDataPtr& group : chosen) {
        // Lines can share a row: after five melee groups the first shooter has place 5 and takes
        // slot 0. Place 9 gives 7 + 4 = 11.
        group->slot = place / kColumns * kColumns + kColumnsFromTheMiddle[place % kColumns];
        ++place;
    }
}

} // namespace fc
