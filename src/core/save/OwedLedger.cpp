/*
 * Keeps debts as records shared with the tickets that `Owe` returns. An empty `credit` marks a
 * debt as ended, whichever side ended it; the totals skip such debts, and `PayAbandoned` sweeps
 * them out.
 */
#include "core/save/OwedLedger.h"

#include "core/save/UserData.h"

namespace fc {

OwedLedger::~OwedLedger()
{
    for (const auto& debt : m_debts)
        debt->credit = nullptr;
}

OwedTicket OwedLedger::Owe(Goods goods, std::function<void(const Goods&)> credit, Landing landing)
{
    m_debts.push_back(std::make_shared<OwedTicket::Debt>(
        OwedTicket::Debt{std::move(goods), std::move(credit), std::move(landing)}));
    return OwedTicket(m_debts.back());
}

void OwedLedger::PayAbandoned()
{
    // By index: whoever hears of a payment may owe something new.
    for (std::size_t i = 0; i < m_debts.size(); ++i) {
        // A count of 1 means that the ledger's own pointer is the last one left.
        if (m_debts[i].use_count() == 1)
            OwedTicket(m_debts[i]).Pay();
    }
    // Erased after the loop, so the indices above stay valid. Debts ended through a ticket go too,
    // even if copies of it remain.
    std::erase_if(m_debts, [](const auto& debt) { return !debt->credit; });
}

std::pair<std::int64_t, std::int64_t> OwedLedger::LandedCurrency() const
{
    std::pair<std::int64_t, std::int64_t> owed;
    for (const auto& debt : m_debts) {
        if (debt->credit && debt->landing.HasLanded()) {
            owed.first += debt->goods.coin;
            owed.second += debt->goods.gem;
        }
    }
    return owed;
}

// Works on its own copy and ends no debt, so it can be called repeatedly without paying anything
// twice.
UserData OwedLedger::AsPaid(UserData record) const
{
    for (const auto& debt : m_debts) {
        if (!debt->credit)
            continue;
        const Goods& goods = debt->goods;
        record.AddCurrency(goods.coin, goods.gem);
        record.AddCounters(goods);
        for (const SoldierDataPtr& soldier : goods.soldiers)
            record.soldiersCard.list.push_back(MakeSoldierData(soldier->type, soldier->level));
    }
    return record;
}

} // namespace fc
