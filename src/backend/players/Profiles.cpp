/*
 * Stores a user's key-value pairs as one JSON text, and copies five of them into the columns of
 * `profiles`, where they can be searched. Store writes both, so a search goes by what was last
 * stored, with long values cut. PickAtRandom first tries to find everyone who matches on a small
 * budget, and when that runs out, walks on from a random user id instead.
 */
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
// A key that is not named here stays private, so a new one is hidden until it is added.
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
    // A `level` of at least 10 becomes " AND level >= ?", which needs a query that already has its
    // WHERE.
    return fmt::format(" AND {} {} ?", key->column, *comparison);
}

/// Up to `count` of them, each as likely as the next.
std::vector<UserId> PickFrom(std::vector<UserId>& found, std::size_t count, const Profiles::Dice& dice)
{
    std::vector<UserId> picked;
    // The last one fills the gap, so nobody is picked twice and nothing has to shift: from 11, 12,
    // 13, 14 a roll of 1 picks 12 and leaves 11, 14, 13.
    while (picked.size() < count && !found.empty()) {
        const auto place = static_cast<std::size_t>(dice(static_cast<std::int64_t>(found.size())));
        picked.push_back(found[place]);
        found[place] = found.back();
        found.pop_back();
    }
    return picked;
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
    // The size is that of the JSON, with its quotes and escapes. Checked before either write, so a
    // refusal leaves the old data as it was.
    if (values.size() > kMostKeys || json.size() > kMostBytes)
        throw Refusal(HttpStatus::TooLarge, "custom data is at most {} keys and {} bytes", kMostKeys,
                      kMostBytes);

    m_connection.Run("REPLACE INTO custom_data VALUES (?, ?)", {user, json});
    // Only these copies are cut; `custom_data` keeps the values whole.
    m_connection.Run("REPLACE INTO profiles VALUES (?, substr(?, 1, 20), substr(?, 1, 20), substr(?, 1, 64), "
                     "substr(?, 1, 64), substr(?, 1, 8))",
                     {user, ValueOrNull(values, "rankScore"), ValueOrNull(values, "level"),
                      ValueOrNull(values, "userName"), ValueOrNull(values, "name"),
                      ValueOrNull(values, "country")});
}

std::vector<UserId> Profiles::PickAtRandom(const std::vector<Condition>& conditions, std::size_t count,
                                           const Dice& dice)
{
    std::string matching = "SELECT user_id FROM profiles WHERE true";
    // In the order of the players, from wherever the dice say.
    std::string byPlayer = "SELECT user_id FROM profiles NOT INDEXED WHERE true";
    // Both queries get the same conditions in the same order, so one list of values serves both.
    SqlValues values;
    for (const Condition& condition : conditions) {
        matching += ToSql(condition);
        byPlayer += ToSql(condition);
        values.emplace_back(condition.value);
    }

    // Where few match, all are found, and each is as likely as the next.
    std::vector<UserId> found;
    {
        // The block ends this budget before the next one begins: a connection has a single
        // progress handler, and the end of the first budget would remove that of the second.
        const Connection::Budget budget(m_connection, kExactSearchSteps);
        Rows rows = m_connection.Query(matching, values);
        while (rows.Next())
            found.push_back(rows.Number(0));
        // Those found before the cut are the ones the query came to first, and a draw among them
        // would not be even.
        if (budget.IsSpent())
            found.clear();
        else
            return PickFrom(found, count, dice);
    }

    // Where many do, those that come first from a random player on, and then from the first, until the
    // budget is spent: a search costs no more however many players there are.
    const std::int64_t last = m_connection.Number("SELECT coalesce(max(user_id), 0) FROM profiles").value();
    // A start from 0 to `last`, both included. The empty value after it keeps the place of the
    // limit, which each part fills in.
    values.emplace_back(dice(last + 1));
    values.emplace_back();
    const Connection::Budget budget(m_connection, kSearchSteps);
    // With a start of 700, the first part takes ids from 700 up and the second those below, so
    // nobody comes twice. If 10 are wanted and the first part gives 4, the second asks for 6.
    for (const char* part :
         {" AND user_id >= ? ORDER BY user_id LIMIT ?", " AND user_id < ? ORDER BY user_id LIMIT ?"}) {
        values.back() = static_cast<std::int64_t>(count - found.size());
        Rows rows = m_connection.Query(byPlayer + part, values);
        while (rows.Next())
            found.push_back(rows.Number(0));
        // One budget covers both parts. When it is spent, what has been found is returned, even if
        // that is fewer than `count`.
        if (budget.IsSpent() || found.size() >= count)
            break;
    }
    return found;
}

} // namespace fc
