#pragma once

#include "core/save/OwedTicket.h"

#include <vector>

namespace fc {

struct UserData;

/// The record of the goods that are the player's but not yet in `UserData`.
class OwedLedger {
public:
    OwedLedger() = default;
    OwedLedger(const OwedLedger&) = delete;
    OwedLedger& operator=(const OwedLedger&) = delete;
    /// Tickets that outlive the ledger pay nothing.
    ~OwedLedger();

    OwedTicket Owe(Goods goods, std::function<void(const Goods&)> credit, Landing landing);
    /// Pays the debts that nobody holds a ticket for any more.
    void PayAbandoned();
    /// What the record will be once every debt is paid.
    UserData AsPaid(UserData record) const;
    /// The coins and gems owed that the disk holds already.
    std::pair<std::int64_t, std::int64_t> LandedCurrency() const;

private:
    std::vector<std::shared_ptr<OwedTicket::Debt>> m_debts;
};

} // namespace fc
