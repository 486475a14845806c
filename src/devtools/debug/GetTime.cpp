#include "devtools/debug/GetTime.h"

#include "engine/base/Error.h"
#include "engine/base/Parse.h"
#include "platform/device/JsonCodec.h"

#include <nlohmann/json.hpp>

namespace fc {

GetTime GetTime::Parse(std::string_view json)
{
    const Sdk::JsonCodec::Value reply = Sdk::JsonCodec::JsonDecode(json);
    const auto text = [&](const char* key) { return Sdk::JsonCodec::TextOf(reply, key); };
    const auto number = [&](const char* key) { return ParseNumber<int>(text(key)).value_or(0); };

    const std::optional<std::int64_t> seconds = ParseNumber<std::int64_t>(text("unixtime"));
    if (!seconds)
        throw Error("The time service's reply holds no time");
    return {.abbreviation = text("abbreviation"),
            .client_ip = text("client_ip"),
            .datetime = text("datetime"),
            .dst = text("dst"),
            .dst_from = text("dst_from"),
            .dst_until = text("dst_until"),
            .timezone = text("timezone"),
            .utc_datetime = text("utc_datetime"),
            .utc_offset = text("utc_offset"),
            .day_of_week = number("day_of_week"),
            .day_of_year = number("day_of_year"),
            .dst_offset = number("dst_offset"),
            .raw_offset = number("raw_offset"),
            .week_number = number("week_number"),
            .unixtime = *seconds};
}

} // namespace fc
