#pragma once

#include "core/messages/PlatformMessages.h"
#include "engine/time/Scope.h"
#include "shop/purchase/DeliveredOrders.h"
#include "shop/purchase/IStore.h"

namespace fc {

class IUserDataService;
class ProductCatalogue;

/// Buys from the store on `InternalPayMessage`, one product at a time, and delivers every order that the
/// store lists as paid exactly once: on a successful result, or by a recovery if the game stopped before
/// the goods were saved. A result names no order, so it delivers nothing on its own word.
class PurchaseFlow : Scope {
public:
    /// `resuming` tells that the game is back in front, from the store's sheet or elsewhere.
    PurchaseFlow(Scheduler& scheduler, Signal<>& resuming, IStore& store, const ProductCatalogue& catalogue,
                 IUserDataService& userDataService);

private:
    void OnInternalPay(const InternalPayMessage& message);
    void MOnPayResultEvent(int code, const std::string& message);
    void AwaitResult(float seconds);
    void EndWait();
    void OnRealPay(const InternalPayValue& payValue);
    void GrantEntitlement(InternalPayType type);

    void OnInternalPayRecoverMessage();
    void OnResumePurchaseMessageMessage();
    void DeliverListed();
    void Recover(const std::string& orderId, const std::string& productId);

    void FinishWhenSaved(const std::string& orderId);
    void Report(const char* eventId, const InternalPayValue& payValue);

    IStore& m_store;
    const ProductCatalogue& m_catalogue;
    IUserDataService& m_userDataService;
    DeliveredOrders m_delivered;

    /// The product whose result is awaited.
    InternalPayType m_internalPayType = InternalPayType::None;
    /// A success has come while it was awaited, which may have been its own.
    bool m_successHeard = false;
    /// An order of the product under way waits for the end of the wait.
    bool m_recoveryPutOff = false;
    /// That the player's purchase has to wait for the one under way.
    std::uint64_t m_pendingTip = 0;
    /// Owns the moment at which the result is no longer waited for.
    Scope m_resultDeadline{GetScheduler()};
};

} // namespace fc
