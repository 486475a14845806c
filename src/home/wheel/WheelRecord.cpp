/*
 * Turns a wheel into JSON text for the save and back. Encode writes the slots, price, bonuses and
 * guests; DecodeWheel parses the text and passes it to Read, which returns a record only once
 * every part has been accepted. A key or an order changed in one direction must change in the
 * other too.
 */
#include "home/wheel/WheelRecord.h"

#include "core/save/SoldierLists.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace fc {
namespace {

using Json = nlohmann::json;

/// Far above any slot's value: a hero's level, a percent or a multiplier.
constexpr int kMostValue = 1000;

bool IsItemType(int type)
{
    return type >= 0 && type < static_cast<int>(kSpinKindCount);
}

std::optional<WheelRecord> Read(const Json& json)
{
    WheelRecord wheel;
    const Json& slots = json.at("slots");
    if (slots.size() != wheel.items.size())
        return std::nullopt;
    for (std::size_t slot = 0; slot < wheel.items.size(); ++slot) {
        // Each slot is a pair of type and value, so [2, 5] is type 2 with value 5. A shorter pair
        // makes `at` throw, which DecodeWheel turns into nothing.
        const int type = slots[slot].at(0).get<int>();
        const int value = slots[slot].at(1).get<int>();
        if (!IsItemType(type) || value < 0 || value > kMostValue)
            return std::nullopt;
        SpinItem& item = wheel.items[slot];
        item.type = static_cast<SpinItemType>(type);
        item.value = value;
        // The index is not saved, because it equals the slot's place in the array.
        item.index = static_cast<int>(slot);
        item.WriteLabel();
    }

    wheel.price = json.at("price").get<int>();
    if (wheel.price <= 0)
        return std::nullopt;

    const Json& bonuses = json.at("bonuses");
    if (bonuses.size() != wheel.bonuses.size())
        return std::nullopt;
    // A bonus outside its kind's range is pulled to the nearer end, not rejected as a bad slot is.
    for (std::size_t kind = 0; kind < wheel.bonuses.size(); ++kind)
        wheel.bonuses[kind] =
            std::clamp(bonuses[kind].get<int>(), kSpinKinds[kind].Base(), kSpinKinds[kind].cap);

    std::optional<SoldierDataList> guests = ParseSoldierDataList(json.at("guests").dump());
    if (!guests)
        return std::nullopt;
    SoldierDataList noBoard;
    CheckSoldiers(noBoard, *guests);
    wheel.guests = std::move(guests->list);
    return wheel;
}

} // namespace

std::string Encode(const WheelRecord& wheel)
{
    Json slots = Json::array();
    for (const SpinItem& item : wheel.items)
        slots.push_back({static_cast<int>(item.type), item.value});
    // ToJson gives text, so it is parsed again to nest as JSON and not as one quoted string.
    return Json{{"slots", std::move(slots)},
                {"price", wheel.price},
                {"bonuses", wheel.bonuses},
                {"guests", Json::parse(ToJson(SoldierDataList{wheel.guests}))}}
        .dump();
}

std::optional<WheelRecord> DecodeWheel(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    try {
        return Read(Json::parse(text));
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace fc
