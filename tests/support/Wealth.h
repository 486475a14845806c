/*
 * Reduces a save to five totals, so that two snapshots can be subtracted and the difference
 * compared with an expected gain.
 */
#pragma once

#include "core/save/UserData.h"

#include <ostream>

namespace fc {

/// All that rewards can add to, for comparing before and after.
struct Wealth {
    static Wealth Of(const UserData& save)
    {
        // Both lists count: 3 soldiers and 2 soldier cards give 5.
        const auto soldiers = static_cast<int>(save.soldiers.list.size() + save.soldiersCard.list.size());
        // Filled in the order of the fields' declaration; reordering those would silently swap
        // totals.
        return {save.coin, save.gem, soldiers, save.doubleCoinCount, save.levelBoxGoldCount};
    }

    bool operator==(const Wealth&) const = default;
    Wealth operator-(const Wealth& other) const
    {
        return {coin - other.coin, gem - other.gem, soldiers - other.soldiers, cards - other.cards,
                goldChests - other.goldChests};
    }

    int coin = 0;
    int gem = 0;
    int soldiers = 0;
    int cards = 0;
    int goldChests = 0;
};

// GoogleTest finds this through the type's namespace and uses it in failure messages.
inline void PrintTo(const Wealth& wealth, std::ostream* out)
{
    *out << wealth.coin << " coins, " << wealth.gem << " gems, " << wealth.soldiers << " soldiers, "
         << wealth.cards << " cards, " << wealth.goldChests << " chests";
}

} // namespace fc
