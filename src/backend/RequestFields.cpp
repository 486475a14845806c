/*
 * Turns the members of one JSON object into checked C++ values, throwing a `Refusal` at the first
 * that does not fit. Lookups go through `Member`, which refuses a missing one; `Flag` alone tests
 * for absence first. The JSON is pointed to and not copied, so it must outlive this reader and
 * those that `Objects` makes from its elements.
 */
#include "backend/RequestFields.h"

#include "backend/Refusal.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace fc {

RequestFields::RequestFields(const nlohmann::json& object) : m_object(&object)
{
    if (!object.is_object())
        throw Refusal(HttpStatus::BadRequest, "a JSON object was expected");
}

std::string RequestFields::Text(const char* name, std::size_t mostBytes) const
{
    const auto* text = Member(name).get_ptr<const std::string*>();
    if (!text || text->empty() || text->size() > mostBytes)
        throw Refusal(HttpStatus::BadRequest, "\"{}\" must be a text of 1 to {} bytes", name, mostBytes);
    return *text;
}

std::int64_t RequestFields::Number(const char* name, std::int64_t least, std::int64_t most) const
{
    const nlohmann::json& number = Member(name);
    // Compared as doubles because a JSON integer may exceed the signed range: 18446744073709551615
    // would become -1 as `std::int64_t`, but as a double it stays above `most`.
    if (!number.is_number_integer() || number.get<double>() < static_cast<double>(least) ||
        number.get<double>() > static_cast<double>(most))
        throw Refusal(HttpStatus::BadRequest, "\"{}\" must be a whole number from {} to {}", name, least,
                      most);
    return number.get<std::int64_t>();
}

bool RequestFields::Flag(const char* name) const
{
    // Only absence counts as false: a member that is present but null is refused below.
    if (!m_object->contains(name))
        return false;
    if (!Member(name).is_boolean())
        throw Refusal(HttpStatus::BadRequest, "\"{}\" must be true or false", name);
    return Member(name).get<bool>();
}

Profiles::Values RequestFields::Texts(const char* name) const
{
    const nlohmann::json& texts = Member(name);
    // Iterating a JSON object visits its values, not its keys. An empty object passes.
    if (!texts.is_object() ||
        !std::all_of(texts.begin(), texts.end(), std::mem_fn(&nlohmann::json::is_string)))
        throw Refusal(HttpStatus::BadRequest, "\"{}\" must be an object of texts", name);
    return texts.get<Profiles::Values>();
}

std::vector<RequestFields> RequestFields::Objects(const char* name, std::size_t most) const
{
    const nlohmann::json& list = Member(name);
    if (!list.is_array() || list.size() > most)
        throw Refusal(HttpStatus::BadRequest, "\"{}\" must be a list of at most {}", name, most);
    // Each element goes through the constructor, which refuses one that is not an object.
    return std::vector<RequestFields>(list.begin(), list.end());
}

const nlohmann::json& RequestFields::Member(const char* name) const
{
    const auto member = m_object->find(name);
    if (member == m_object->end())
        throw Refusal(HttpStatus::BadRequest, "\"{}\" is missing", name);
    return *member;
}

} // namespace fc
