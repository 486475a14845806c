#pragma once

#include "core/save/Landing.h"
#include "core/types/SoldierData.h"

#include <functional>
#include <memory>
#include <utility>

namespace fc {

/// Anything the player can be given.
struct Goods {
    int coin = 0;
    int gem = 0;
    int rankScore = 0; ///< a change, negative after a defeat
    int doubleCoinCards = 0;
    int goldChests = 0;
    SoldierDatas soldiers{}; ///< paid as barracks cards
};

/// A claim on goods that are already the player's but that the screen has yet to show arriving.
///
/// Take one from `IUserDataService::Owe` in the same call that charges the price or sets the claim mark,
/// and keep it in the routine or window that plays the animation; the animation starts once `Landed`. Every
/// write of the save counts the goods in meanwhile. Copies share one debt, which ends exactly once: by `Pay`,
/// by `Take`, or, when the last copy is dropped, by the save service paying it on its next frame.
class [[nodiscard]] OwedTicket {
public:
    /// The entry in the save service's record.
    struct Debt {
        Goods goods;
        std::function<void(const Goods&)> credit; ///< empty once the debt has ended
        Landing landing;                          ///< when the first write that counts the goods in lands
    };

    /// A ticket on which nothing is owed.
    OwedTicket() = default;
    explicit OwedTicket(std::shared_ptr<Debt> debt) : m_debt(std::move(debt)) {}

    bool IsOwed() const { return m_debt && m_debt->credit; }

    /// When the goods are on the disk, and may be shown.
    Landing Landed() const { return m_debt ? m_debt->landing : Landing(); }

    /// What is still owed.
    Goods Peek() const { return IsOwed() ? m_debt->goods : Goods{}; }

    /// Credits the goods now; coins and gems travel as a `ModifierUserResMSG`.
    void Pay() const
    {
        if (IsOwed())
            std::exchange(m_debt->credit, nullptr)(m_debt->goods);
    }

    /// Ends the debt unpaid, for a caller that hands the goods on before it returns, in a message whose
    /// handler owes them anew (`ResAddMessage`, `AddCoinCardMessage`, `AddLevelBoxGoldMessage`).
    [[nodiscard]] Goods Take() const
    {
        Goods goods = Peek();
        if (m_debt)
            m_debt->credit = nullptr;
        return goods;
    }

private:
    std::shared_ptr<Debt> m_debt;
};

} // namespace fc
