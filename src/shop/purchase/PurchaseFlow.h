#pragma once

#include "core/messages/PlatformMessages.h"
#include "engine/time/Scope.h"
#include "shop/purchase/DeliveredOrders.h"
#include "shop/purchase/IStore.h"

namespace fc {

class IUserDataService;
class ProductCatalogue;

/// Buys from the store on `InternalPayMessage`, one product at a time, and delivers every paid order exactly
/// once: by its result, or by a recovery if the game stopped before the goods were saved.
class PurchaseFlow : Scope {
public:
    /// `resuming` tells that the game is back in front, from the store's sheet or elsewhere.
    PurchaseFlow(Scheduler& scheduler, Signal<>& resuming, IStore& store, const ProductCatalogue& catalogue,
                 IUserDataService& userDataService);

private:
    void OnInternalPay(const InternalPayMessage& message);
    void MOnPayResultEvent(int code, const std::string& message);
    void AwaitResult(float seconds);
    void EndWait(bool recover);
    void OnRealPay(const InternalPayValue& payValue);
    void GrantEntitlement(InternalPayType type);

    void OnInternalPayRecoverMessage();
    void OnResumePurchaseMessageMessage();
    void Recover(const std::string& orderId, const std::string& productId);

    void SettleResult(const std::string& productId);
    void FinishWhenSaved(const std::string& orderId);
    void Report(const char* eventId, const InternalPayValue& payValue);

    IStore& m_store;
    const ProductCatalogue& m_catalogue;
    IUserDataService& m_userDataService;
    DeliveredOrders m_delivered;

    /// The product whose result is awaited.
    InternalPayType m_internalPayType = InternalPayType::None;
    bool m_recoveryPutOff = false;
    /// Owns the moment at which the result is no longer waited for.
    Scope m_resultDeadline{GetScheduler()};
};

} // namespace fc
