#include "shop/purchase/PurchaseFlow.h"

#include "core/analytics/ThirdPartSDK.h"
#include "core/messages/RewardMessages.h"
#include "core/services/IUserDataService.h"
#include "core/sound/SFXManager.h"
#include "core/tips/GetSoldierTips.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "shop/catalogue/InternalPayData.h"
#include "shop/catalogue/ProductCatalogue.h"

namespace fc {
namespace {

using Type = InternalPayType;

/// A store whose sheet covers the game sends it to the background, whose time does not count here. So this
/// is only for a store that answers in front of the game, and is longer than a player stays at its sheet.
constexpr float kLongestWait = 60;
/// Back from the store, the game hears its answer with the next messages, if it is to hear one at all.
constexpr float kWaitAfterReturn = 3;

std::string ProductOf(const std::string& orderText)
{
    return orderText.substr(0, orderText.find('|'));
}

} // namespace

PurchaseFlow::PurchaseFlow(Scheduler& scheduler, Signal<>& resuming, IStore& store,
                           const ProductCatalogue& catalogue, IUserDataService& userDataService)
    : Scope(scheduler), m_store(store), m_catalogue(catalogue), m_userDataService(userDataService),
      m_delivered(userDataService.GetUserData().deliveredOrders)
{
    Keep(resuming.Connect([this] {
        if (m_internalPayType != Type::None)
            AwaitResult(kWaitAfterReturn);
    }));
    Subscribe<InternalPayMessage>([this](const auto& message) { OnInternalPay(message); });
    Subscribe<InternalPayRecoverMessage>([this](const auto&) { OnInternalPayRecoverMessage(); });
    Subscribe<ResumePurchaseMessage>([this](const auto&) { OnResumePurchaseMessageMessage(); });
}

void PurchaseFlow::OnInternalPay(const InternalPayMessage& message)
{
    const InternalPayValue row = m_catalogue.GetInternalPayValue(message.type);
    if (row.type == Type::None)
        return;
    // A result does not say what it is for, so there can be only one to wait for.
    if (m_internalPayType != Type::None) {
        Log::Info("{} is not asked for: another purchase is under way", row.id);
        GetSoldierTips::Withdraw(m_pendingTip);
        m_pendingTip = GetSoldierTips::Tell("shop.purchasePending");
        return;
    }

    Report(ThirdPartSDK::buyRequestEvent, row);
    m_internalPayType = row.type;
    m_successHeard = false;
    AwaitResult(kLongestWait);
    try {
        m_store.BuyProducId(row.id, std::bind_front(&PurchaseFlow::MOnPayResultEvent, this));
    } catch (...) {
        EndWait();
        throw;
    }
}

void PurchaseFlow::MOnPayResultEvent(int code, const std::string& message)
{
    const InternalPayValue row = m_catalogue.GetInternalPayValue(m_internalPayType);
    if (code != kSdkSuccess) {
        Report(ThirdPartSDK::buyFailEvent, row);
        Log::Debug("购买失败！ message：{}", message);
        return EndWait();
    }

    SFXManager::Play(SFXManager::InternalPayClip);
    Report(ThirdPartSDK::buySucceedEvent, row);
    // It may be the late result of a purchase given up, or come before the store lists its order: what it
    // pays for is what the store lists, now or once it has listed its orders anew.
    m_successHeard = true;
    DeliverListed();
    m_store.ListOrders([this] { DeliverListed(); });
}

// Gives up on the result after `seconds` of game time, in place of any earlier moment.
void PurchaseFlow::AwaitResult(float seconds)
{
    m_resultDeadline.CancelAll();
    m_resultDeadline.After(seconds, [this] {
        Log::Info("No result came for the purchase under way; another may start");
        EndWait();
    });
}

// Frees the slot, and delivers the orders that waited for it.
void PurchaseFlow::EndWait()
{
    m_internalPayType = Type::None;
    m_successHeard = false;
    m_resultDeadline.CancelAll();
    GetSoldierTips::Withdraw(std::exchange(m_pendingTip, 0));
    if (std::exchange(m_recoveryPutOff, false))
        DeliverListed();
}

void PurchaseFlow::OnRealPay(const InternalPayValue& payValue)
{
    if (payValue.type == Type::None)
        return;

    MessageHub::Publish(InternalPayData::Delivery(this, payValue.type, payValue.gold, payValue.gem,
                                                  m_userDataService, GetClock()));
    m_userDataService.SetDollar(m_userDataService.GetDollar() + payValue.money);
    GrantEntitlement(payValue.type);
    m_userDataService.Save(true);
}

void PurchaseFlow::GrantEntitlement(InternalPayType type)
{
    // The badges record their entitlements too, but what was paid for must not depend on a screen.
    const bool month = type == Type::vipMonth || type == Type::ghostHelpMonth;
    switch (type) {
    case Type::vip:
    case Type::vipMonth:
        m_userDataService.SetVIP(month);
        return MessageHub::Publish(AddVIPBoxMessage{{this}, month});
    case Type::ghostHelp:
    case Type::ghostHelpMonth:
        m_userDataService.SetGhostHelp(month);
        return MessageHub::Publish(AddGhostBoxMessage{{this}, month});
    case Type::shouChong: return m_userDataService.SetShouChong();
    case Type::xianGou: return m_userDataService.SetBuyXianGouDay(GetClock().LocalDate());
    case Type::passCheck: return m_userDataService.SetPassCheckVIP(false);
    default: return;
    }
}

void PurchaseFlow::OnInternalPayRecoverMessage()
{
    OnResumePurchaseMessageMessage();

    // An order that the store has not named by now it never will, and an old save's note of a product
    // delivered unnamed would swallow a later one.
    m_store.DealMissingOrder([this](bool connected, const StringMap&) {
        if (connected && !m_recoveryPutOff)
            m_delivered.ForgetUnnamed();
    });
}

void PurchaseFlow::OnResumePurchaseMessageMessage()
{
    DeliverListed();
}

// Each order once, whatever asks for it. An order of the product under way belongs to that purchase's
// result, unless a success has come already: it may have been this order's.
void PurchaseFlow::DeliverListed()
{
    const InternalPayValue pending = m_catalogue.GetInternalPayValue(m_internalPayType);
    bool settled = false;
    m_store.DealMissingOrder([&](bool, const StringMap& orders) {
        for (const auto& [orderId, text] : orders) {
            const std::string productId = ProductOf(text);
            if (pending.type != Type::None && productId == pending.id && !m_successHeard) {
                m_recoveryPutOff = true;
                continue;
            }
            const bool delivered = m_delivered.Has(orderId);
            Recover(orderId, productId);
            settled = settled || (!delivered && productId == pending.id);
        }
    });
    if (settled)
        EndWait();
}

void PurchaseFlow::Recover(const std::string& orderId, const std::string& productId)
{
    FinishWhenSaved(orderId);
    if (m_delivered.Has(orderId))
        return;
    m_delivered.Add(orderId);
    if (!m_delivered.TakeUnnamed(productId))
        OnRealPay(m_catalogue.GetInternalPayValue(productId));
}

void PurchaseFlow::FinishWhenSaved(const std::string& orderId)
{
    m_userDataService.WhenSaved([this, orderId] { m_store.FinishOrder(orderId); });
}

void PurchaseFlow::Report(const char* eventId, const InternalPayValue& payValue)
{
    m_store.LogEvent(eventId, StringMap{{"id", payValue.id}});
}

} // namespace fc
