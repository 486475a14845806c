#pragma once

#include "core/types/SdkTypes.h"

#include <nlohmann/json_fwd.hpp>

/// The JSON that travels to and from the SDKs. Members keep their order.
namespace fc::Sdk::JsonCodec {

using Value = nlohmann::ordered_json;

std::string JsonEncode(const Value& value);
std::string EncodeMap(const StringMap& map);
std::string EncodeList(const std::vector<std::string>& texts);

/// Null for a text that is not JSON.
Value JsonDecode(std::string_view text);
std::optional<Value> HashtableBy(std::string_view text);
std::optional<Value> GetListBy(std::string_view text);

/// The members of an object that are texts or numbers; nothing when the text is no object.
std::optional<StringMap> DecodeMap(std::string_view text);

/// A member that is a text or a number, as text; empty for anything else, and when `map` is no object.
std::string TextOf(const Value& map, const std::string& key);

/// Nothing when the key is absent or its value null. Throws when the value is of another type.
template <class T, class Map>
std::optional<T> Get(const Map& map, const std::string& key)
{
    const auto member = map.find(key);
    if (member == map.end() || member->is_null())
        return std::nullopt;
    return member->template get<T>();
}

} // namespace fc::Sdk::JsonCodec
