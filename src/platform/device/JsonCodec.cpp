/*
 * Turns values, maps and lists into compact JSON text and reads text back without throwing on
 * malformed input. The decoders share JsonDecode, where bad text becomes null, and the typed ones
 * then turn a wrong top-level type into nothing. DecodeMap relies on TextOf, so both spell numbers
 * alike.
 */
#include "platform/device/JsonCodec.h"

#include <nlohmann/json.hpp>

namespace fc::Sdk::JsonCodec {
namespace {

constexpr int kDeepestNesting = 64;

std::optional<Value> DecodeAs(Value::value_t type, std::string_view text)
{
    Value value = JsonDecode(text);
    if (value.type() != type)
        return std::nullopt;
    return std::optional<Value>(std::in_place, std::move(value));
}

} // namespace

std::string JsonEncode(const Value& value)
{
    // Bytes that are not UTF-8 become U+FFFD here, where the default handler would throw.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::string EncodeMap(const StringMap& map)
{
    Value object = Value::object();
    // A key that comes twice keeps its first place and takes the last text.
    for (const auto& [key, text] : map)
        object[key] = text;
    return JsonEncode(object);
}

std::string EncodeList(const std::vector<std::string>& texts)
{
    return JsonEncode(texts);
}

Value JsonDecode(std::string_view text)
{
    // Copying a value recurses, so one that is nested without end would overflow the stack.
    const auto isShallow = [](int depth, Value::parse_event_t, Value&) { return depth < kDeepestNesting; };
    Value value = Value::parse(text, isShallow, false);
    return value.is_discarded() ? Value() : std::move(value);
}

std::optional<Value> HashtableBy(std::string_view text)
{
    return DecodeAs(Value::value_t::object, text);
}

std::optional<Value> GetListBy(std::string_view text)
{
    return DecodeAs(Value::value_t::array, text);
}

std::optional<StringMap> DecodeMap(std::string_view text)
{
    const std::optional<Value> object = HashtableBy(text);
    if (!object)
        return std::nullopt;

    StringMap map;
    for (const auto& member : object->items()) {
        // Booleans, nulls and nested values are left out rather than failing the whole map.
        if (member.value().is_string() || member.value().is_number())
            map.emplace_back(member.key(), TextOf(*object, member.key()));
    }
    return map;
}

std::string TextOf(const Value& map, const std::string& key)
{
    // On a value that is no object, `find` gives `end()`, so no type check is needed.
    const auto member = map.find(key);
    if (member == map.end())
        return {};
    if (member->is_string())
        return member->get<std::string>();
    return member->is_number() ? member->dump() : std::string();
}

} // namespace fc::Sdk::JsonCodec
