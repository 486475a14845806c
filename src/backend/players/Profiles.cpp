#include "backend/players/Profiles.h"

#include "backend/Refusal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <set>

namespace fc {
namespace {

struct SearchKey {
    std::string_view key;
    std::string_view column;
};

constexpr std::array kSearchKeys{
    SearchKey{"rankScore", "rank_score"},
    SearchKey{"level", "level"},
    SearchKey{"userName", "user_name"},
};

constexpr std::array<std::string_view, 6> kComparisons{"=", "!=", "<", "<=", ">", ">="};
constexpr std::array<std::string_view, 7> kSharedKeys{"name",      "userName",  "country", "level",
                                                      "rankScore", "zhanDouLi", "soldiers"};

SqlValue ValueOrNull(const Profiles::Values& values, std::string_view key)
{
    const auto value = values.find(key);
    return value == values.end() ? SqlValue() : SqlValue(value->second);
}

/// Made of our own words alone; the condition's value is bound.
std::string ToSql(const Profiles::Condition& condition)
{
    const auto key = std::ranges::find(kSearchKeys, condition.key, &SearchKey::key);
    if (key == kSearchKeys.end())
        throw Refusal(HttpStatus::BadRequest, "\"{}\" is no search key", condition.key);
    const auto comparison = std::ranges::find(kComparisons, condition.comparison);
    if (comparison == kComparisons.end())
        throw Refusal(HttpStatus::BadRequest, "\"{}\" is no comparison", condition.comparison);
    return fmt::format(" AND {} {} ?", key->column, *comparison);
}

} // namespace

Profiles::Values Profiles::Load(UserId user)
{
    Rows rows = m_connection.Query("SELECT json FROM custom_data WHERE user_id = ?", {user});
    return rows.Next() ? nlohmann::json::parse(rows.Text(0).value()).get<Values>() : Values();
}

Profiles::Values Profiles::LoadShared(UserId user)
{
    Values values = Load(user);
    std::erase_if(values,
                  [](const auto& entry) { return std::ranges::count(kSharedKeys, entry.first) == 0; });
    return values;
}

void Profiles::Store(UserId user, const Values& values)
{
    const std::string json = nlohmann::json(values).dump();
    if (values.size() > kMostKeys || json.size() > kMostBytes)
        throw Refusal(HttpStatus::TooLarge, "custom data is at most {} keys and {} bytes", kMostKeys,
                      kMostBytes);

    m_connection.Run("REPLACE INTO custom_data VALUES (?, ?)", {user, json});
    m_connection.Run("REPLACE INTO profiles VALUES (?, substr(?, 1, 20), substr(?, 1, 20), substr(?, 1, 64), "
                     "substr(?, 1, 64), substr(?, 1, 8))",
                     {user, ValueOrNull(values, "rankScore"), ValueOrNull(values, "level"),
                      ValueOrNull(values, "userName"), ValueOrNull(values, "name"),
                      ValueOrNull(values, "country")});
}

std::vector<UserId> Profiles::PickAtRandom(const std::vector<Condition>& conditions, std::size_t count,
                                           const Dice& dice)
{
    std::string matching = "FROM profiles WHERE true";
    SqlValues values;
    for (const Condition& condition : conditions) {
        matching += ToSql(condition);
        values.emplace_back(condition.value);
    }

    const std::int64_t matches = m_connection.Number("SELECT count(*) " + matching, values).value();
    std::set<std::int64_t> places;
    while (places.size() < std::min(count, static_cast<std::size_t>(matches)))
        places.insert(dice(matches));

    std::vector<UserId> picked;
    values.emplace_back();
    for (const std::int64_t place : places) {
        values.back() = place;
        picked.push_back(
            m_connection.Number("SELECT user_id " + matching + " LIMIT 1 OFFSET ?", values).value());
    }
    return picked;
}

} // namespace fc
