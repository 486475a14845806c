/*
 * Runs store purchases and keeps the paid but unfinished orders, so that a purchase cut off midway
 * can still be delivered. Lists from the store pass through MOnPurchaseEvent into a map of owed
 * orders, mirrored in the preferences; DealMissingOrder hands out a copy and FinishOrder removes
 * an entry. A payment's result takes a separate path, to the one stored purchase callback. Init
 * must run first to connect both events, and ImportProducts before BuyProductId, which searches
 * the imported list.
 */
#include "platform/sdk/CorvanePurchase.h"

#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "platform/bridge/CorvaneMobileAndroid.h"
#include "platform/bridge/CorvaneMobileManger.h"
#include "platform/phone/Debug.h"

#include <nlohmann/json.hpp>

#include <ranges>

namespace fc {
namespace {

using namespace Sdk::JsonCodec;

constexpr int kPurchased = 0;

struct State {
    // Owed orders by order id; the text is the product id and the purchase token, joined as
    // "product|token".
    StringMap SaveMissingOrder;
    // Set by the first list from the store and not reset here.
    bool connectedSver = false;
    SdkCallback purchaseCallback;
    /// Who waits for lists of purchases, and for how many more: a list does not say which kind it holds.
    std::vector<std::pair<int, std::function<void()>>> whenListed;
    std::vector<LocalProduct> products;
};

State& Billing()
{
    return Device::Static<State>();
}

/// Never give it an order's text, which holds the purchase token.
void ShowLog(const std::string& text)
{
    Sdk::Phone::Debug::Log("CorPur_" + text);
}

void LoadMissingOrder()
{
    const Preferences& preferences = Device::Current().engine.preferences;
    const std::string text = preferences.Get(CorvanePurchase::KEY_SAVE_MISSING_ORDER).value_or("");
    StringMap& orders = Billing().SaveMissingOrder;
    orders = DecodeMap(text).value_or(StringMap());
    if (!text.empty())
        ShowLog(fmt::format("本地订单:{}", fmt::join(std::views::keys(orders), ", ")));
}

void WriteMissingOrder()
{
    const StringMap& orders = Billing().SaveMissingOrder;
    Preferences& preferences = Device::Current().engine.preferences;
    preferences.Set(CorvanePurchase::KEY_SAVE_MISSING_ORDER, orders.empty() ? "" : EncodeMap(orders));
    try {
        preferences.Save();
    } catch (const Error& error) {
        // Nothing is lost: the store goes on listing what is not finished.
        Log::Error("The unfinished orders could not be written. {}", error.what());
    }
}

void AddMissingOrder(const std::string& orderId, const std::string& text)
{
    StringMap& orders = Billing().SaveMissingOrder;
    // The store can list an unfinished order again and again, so a known id keeps its first text
    // and costs no write.
    if (std::ranges::count(std::views::keys(orders), orderId) > 0)
        return;
    ShowLog("添加漏单:" + orderId);
    orders.emplace_back(orderId, text);
    WriteMissingOrder();
}

void ReadPurchaseRecord(const Value& element)
{
    // Each element is itself a string of JSON, so it is decoded a second time. Anything but a
    // string becomes a null value, which fails the checks below.
    const Value record = element.is_string() ? JsonDecode(element.get<std::string>()) : Value();
    const auto has = [&](const char* key, bool (Value::*isOfType)() const) {
        // The key must be tested first: indexing a const value with a missing key is undefined.
        return record.contains(key) && (record[key].*isOfType)();
    };
    if (!has("orderId", &Value::is_string) || !has("productId", &Value::is_string) ||
        !has("purchaseToken", &Value::is_string) || !has("purchaseState", &Value::is_number) ||
        !has("acknowledged", &Value::is_boolean))
        return Log::Warn("The store reported a purchase record that cannot be read");

    const std::string orderId = TextOf(record, "orderId");
    const std::string productId = TextOf(record, "productId");
    // Owed means paid for but not acknowledged: state 0 with false is kept, while state 0 with
    // true, or any other state, is not.
    const bool isOwed = Device::Java().IsAndroid() && record["purchaseState"] == kPurchased &&
                        !record["acknowledged"].get<bool>();
    ShowLog(fmt::format("acknowledged is {}, {}, {}", FlagText(isOwed), orderId, productId));
    if (isOwed)
        AddMissingOrder(orderId, productId + "|" + TextOf(record, "purchaseToken"));
}

void MOnPurchaseEvent(const std::string& payload)
{
    Billing().connectedSver = true;
    const std::optional<Value> records = GetListBy(payload.empty() ? "[]" : payload);
    if (!records)
        return Log::Warn("The store reported purchases that are no JSON list");

    ShowLog(fmt::format("购买记录:{}", records->size()));
    for (const Value& element : *records)
        ReadPurchaseRecord(element);
    // A waiter registered with 2 drops to 1 on the first list and to 0 on the second; then its
    // callback is taken out and the entry erased. The callbacks run last, as one may call
    // ListPurchases again and grow the vector, which would break the loop. By then this list's
    // orders are in the map too.
    auto& waiting = Billing().whenListed;
    std::vector<std::function<void()>> listed;
    for (auto& [lists, onListed] : waiting) {
        if (--lists == 0)
            listed.push_back(std::move(onListed));
    }
    std::erase_if(waiting, [](const auto& waiter) { return waiter.first <= 0; });
    for (const auto& onListed : listed)
        onListed();
}

void MOnPayResultEvent(const std::string& payload)
{
    ShowLog("购买交易结果:" + payload);
    // Only the exact text "1" is a success; the raw text is passed along either way.
    Answer(Billing().purchaseCallback, payload == "1" ? kSdkSuccess : kSdkFailure, payload);
}

Value ReadRecords(const char* resource, const char* key)
{
    const Value file = JsonDecode(Device::Current().engine.assets.Read(resource));
    if (!file.contains(key) || !file[key].is_array())
        throw Error("{}: no list \"{}\"", resource, key);
    return file[key];
}

} // namespace

void CorvanePurchase::Init()
{
    // The order matters: loading replaces the whole map, so it must precede the lists that add to
    // it, and the handlers must be connected before the queries whose answers they take.
    LoadMissingOrder();
    CorvaneMobileBase::InitManager();
    CorvaneMobileManger& manager = *CorvaneMobileManger::Instance;
    manager.Keep(manager.MOnPayResultEvent.Connect(MOnPayResultEvent));
    manager.Keep(manager.MOnPurchaseEvent.Connect(MOnPurchaseEvent));
    QueryPurchases("inapp");
    QueryPurchases("subs");
    ShowLog("CorvanePurchase 初始化完成");
}

void CorvanePurchase::InternalPay(const std::string& storeId, SdkCallback callback)
{
    Billing().purchaseCallback = std::move(callback);
    CorvaneMobileAndroid::_InternalPay(storeId, "");
}

void CorvanePurchase::QueryPurchases(const std::string& skutype)
{
    CorvaneMobileAndroid::QueryPurchases(skutype);
}

void CorvanePurchase::ListPurchases(std::function<void()> onListed)
{
    // Both kinds: an order may be listed under either, and the answers may come in any order.
    constexpr std::array kKinds{"inapp", "subs"};
    Billing().whenListed.emplace_back(static_cast<int>(kKinds.size()), std::move(onListed));
    for (const char* kind : kKinds)
        QueryPurchases(kind);
}

void CorvanePurchase::DealMissingOrder(const MissingOrderCallback& callback)
{
    // A copy, so that the callback can finish orders as it goes.
    const StringMap orders = Billing().SaveMissingOrder;
    ShowLog(fmt::format(" 回购单数:{}", orders.size()));
    if (callback)
        callback(Billing().connectedSver, orders);
}

void CorvanePurchase::FinishOrder(const std::string& orderId)
{
    // The preferences are written only if an entry was removed; the Java side is told of the order
    // in any case.
    if (std::erase_if(Billing().SaveMissingOrder, [&](const auto& order) { return order.first == orderId; }) >
        0)
        WriteMissingOrder();
    Device::Java().FinishOrder(orderId);
}

void CorvanePurchase::ImportProducts()
{
    std::vector<LocalProduct> products;
    for (const Value& record : ReadRecords("localproducts.json", "root")) {
        products.push_back({TextOf(record, "id"), record.value("type", 0), TextOf(record, "storeIdAndroid"),
                            TextOf(record, "storeIdIOS"), TextOf(record, "storeIdCH"), TextOf(record, "name"),
                            TextOf(record, "des"), TextOf(record, "price")});
    }
    // Replaced only once the whole file has been read, so an exception leaves the earlier list in
    // use.
    Billing().products = std::move(products);
}

void CorvanePurchase::BuyProductId(const std::string& id, SdkCallback callback)
{
    State& billing = Billing();
    // An unknown id is answered before the stored callback is touched, so a purchase under way
    // keeps its own.
    const auto product = std::ranges::find(billing.products, id, &LocalProduct::id);
    if (product == billing.products.end())
        return Answer(std::move(callback), kSdkFailure, "没有相关商品:" + id);

    billing.purchaseCallback = std::move(callback);
    if (product->GetSkuType() == "subs")
        CorvaneMobileAndroid::Subscription(product->GetProductId(), "");
    else
        CorvaneMobileAndroid::_InternalPay(product->GetProductId(), "");
}

std::vector<LocalProduct> CorvanePurchase::IAPConvert()
{
    std::vector<LocalProduct> products;
    for (const Value& record : ReadRecords("IAPProductCatalog.json", "products")) {
        LocalProduct& product = products.emplace_back();
        product.id = TextOf(record, "id");
        product.type = record.at("type").get<int>();
        product.price = TextOf(record, "pricingTemplateID");
        // The store ids go by position: entry 0 is iOS, entry 1 Android. A shorter list throws.
        product.storeIdIOS = TextOf(record.at("storeIDs").at(0), "id");
        product.storeIdAndroid = TextOf(record.at("storeIDs").at(1), "id");
    }
    ShowLog("IAP导入Local-完成");
    return products;
}

} // namespace fc
