/*
 * Loads the JSON tables of soldier statistics, level economy, shop goods and sign-in awards, and
 * answers lookups in them. `Init` does all the reading: it picks a file for a table, `ReadTable`
 * parses it, the `Read` overload for the row type fills each struct through `Columns`, and an
 * optional check then looks at the finished rows. An error in a row is reported with its number
 * and the file's path. The lookups return pointers into the loaded vectors, so they find nothing
 * before `Init`, and a second `Init` invalidates the pointers handed out earlier.
 */
#include "core/data/GameDataService.h"

#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace fc {
namespace {

// The message of the check on `num` spells this limit out as 9, so the two have to change
// together.
constexpr int kMaxGroupSize = 9;

// The bound is the same on both sides of zero: for int, 2147483647 passes and -2147483648 is
// refused. The comparison is made in double, which holds every int exactly.
template <class Number>
bool IsNumberThatFits(const nlohmann::json& value)
{
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<Number>::max();
}

/// The values of one row, by key.
struct Columns {
    // Borrowed from the parsed table, so a `Columns` must not outlive it.
    const nlohmann::json& row;
    // Counted from 1, and used for messages alone.
    std::size_t rowNumber;

    /// An absent key gives 0 or an empty text.
    template <class Value>
    void Read(const char* key, Value& value) const
    {
        const auto cell = row.find(key);
        if (cell == row.end()) {
            // This also overwrites a default set in the struct: a level row without "winCoin" gets
            // 0, not the 100 of `LevelProp`.
            value = {};
            return;
        }
        // The JSON library converts between number types without complaint, so the kind is checked
        // before the value is taken. Enum members fall into the last branch and are stored as
        // whole numbers; there 3 passes, while 3.0 is refused because it parses as a
        // floating-point number.
        if constexpr (std::is_same_v<Value, std::string>)
            Require(cell->is_string(), key, "a text");
        else if constexpr (std::is_same_v<Value, float>)
            Require(IsNumberThatFits<float>(*cell), key, "a number");
        else
            Require(cell->is_number_integer() && IsNumberThatFits<int>(*cell), key, "a whole number");
        cell->get_to(value);
    }

    void Require(bool holds, const char* key, const char* expected) const
    {
        if (!holds)
            throw Error("row {}: \"{}\" must be {}", rowNumber, key, expected);
    }
};

// The "type" read here is provisional, since `Init` replaces it with the type whose table the row
// came from.
void Read(const Columns& columns, SoldierProp& row)
{
    columns.Read("type", row.type);
    columns.Read("level", row.level);
    columns.Read("hp", row.hp);
    columns.Read("attack", row.attack);
    columns.Read("attackRange", row.attackRange);
    columns.Read("splashRadius", row.splashRadius);
    columns.Read("splashDamage", row.splashDamage);
    columns.Read("attackSpeed", row.attackSpeed);
    columns.Read("runSpeed", row.runSpeed);
    columns.Read("radius", row.radius);
    columns.Read("height", row.height);
    columns.Read("num", row.num);
    columns.Read("skin", row.skin);
    columns.Read("projectile", row.projectile);
    columns.Read("findTargetType", row.findTargetType);
    columns.Read("skill", row.skill);
    columns.Read("skillCD", row.skillCD);
    columns.Read("buffer", row.buffer);
    columns.Read("attackTriggerPercent", row.attackTriggerPercent);
    columns.Read("initEnergyPoint", row.initEnergyPoint);
    columns.Read("maxEnergyPoint", row.maxEnergyPoint);
    columns.Read("attackToGainEnergyPoints", row.attackToGainEnergyPoints);
    columns.Read("ultimateSkill", row.ultimateSkill);
    columns.Read("ultimateSkillDuration", row.ultimateSkillDuration);
    columns.Read("ultimateSkillDamage", row.ultimateSkillDamage);
    columns.Read("ultimateSkillRadius", row.ultimateSkillRadius);
    columns.Read("ultimateSkillBuffer", row.ultimateSkillBuffer);
    columns.Read("ultimateSkillBuffDamage", row.ultimateSkillBuffDamage);
    columns.Read("ultimateSkillBuffDuration", row.ultimateSkillBuffDuration);
    // Checked after reading, so an absent "num", which gives 0, passes as well.
    columns.Require(row.num >= 0 && row.num <= kMaxGroupSize, "num", "a group size of up to 9");
}

void Read(const Columns& columns, LevelProp& row)
{
    columns.Read("killCoin", row.killCoin);
    columns.Read("winCoin", row.winCoin);
    columns.Read("loseCoin", row.loseCoin);
    columns.Read("winGem", row.winGem);
    columns.Read("strength1000", row.strength1000);
    columns.Read("chouBingCoin", row.chouBingCoin);
    columns.Read("winRankScore", row.winRankScore);
    columns.Read("loseRankScore", row.loseRankScore);
}

void Read(const Columns& columns, InternalBuyGoods& row)
{
    columns.Read("idAndroid", row.idAndroid);
    columns.Read("idIos", row.idIos);
    columns.Read("type", row.type);
    columns.Read("money", row.money);
    columns.Read("gold", row.gold);
    columns.Read("gem", row.gem);
    columns.Read("consumeGold", row.consumeGold);
    columns.Read("consumeGem", row.consumeGem);
}

void Read(const Columns& columns, SignInData& row)
{
    columns.Read("id", row.id);
    columns.Read("des", row.des);
    columns.Read("awardId", row.awardId);
    columns.Read("number", row.number);
    columns.Read("multiple", row.multiple);
    columns.Read("icon", row.icon);
    columns.Read("NameKey", row.NameKey);
}

// A new row type needs its own `Read` overload, which the call below picks by the type of
// `rows.back()`.
template <class Row>
std::vector<Row> ParseTable(const std::string& text)
{
    const auto table = nlohmann::json::parse(text);
    if (!table.is_array())
        throw Error("the table must be an array of rows");

    std::vector<Row> rows;
    for (const nlohmann::json& row : table) {
        // Added before the checks, so that `rows.size()` is already this row's number, 1 for the
        // first.
        rows.emplace_back();
        if (!row.is_object())
            throw Error("row {} must be an object", rows.size());
        Read(Columns{row, rows.size()}, rows.back());
    }
    return rows;
}

/// Takes every row.
constexpr auto kAnyRow = [](const auto&, std::size_t) {};

/// An empty file has no rows; a malformed one, or one with a row that `check` throws at, throws, naming the
/// file and the place.
template <class Row, class Check = decltype(kAnyRow)>
std::vector<Row> ReadTable(const std::filesystem::path& file, const Check& check = kAnyRow)
{
    const std::string text = ReadFile(file);
    try {
        // Empty text is not valid JSON and would make the parser throw, so it is caught here and
        // gives no rows.
        std::vector<Row> rows = text.empty() ? std::vector<Row>{} : ParseTable<Row>(text);
        // The check starts once the whole table has been parsed, and `row + 1` gives it the same
        // numbering as the parser's messages.
        for (std::size_t row = 0; row < rows.size(); ++row)
            check(rows[row], row + 1);
        return rows;
    } catch (const std::exception& error) {
        // Puts the path in front, as in `Json/Level.json: row 1: "winCoin" must be a whole
        // number`.
        throw Error("{}: {}", file.string(), error.what());
    }
}

// Both the shipped assets and the data folder use this relative path, so "Level" is
// `Json/Level.json` in either place.
std::string TablePath(std::string_view name)
{
    return "Json/" + std::string(name) + ".json";
}

// A table that is not shipped counts as empty, but one that is malformed throws through to the
// caller of `Init`.
template <class Row, class Check = decltype(kAnyRow)>
std::vector<Row> ReadShippedTable(const Engine& engine, std::string_view name, const Check& check = kAnyRow)
{
    const std::string resource = TablePath(name);
    return engine.assets.Exists(resource) ? ReadTable<Row>(engine.assets.Path(resource), check)
                                          : std::vector<Row>{};
}

// An override replaces the shipped table as a whole; rows are not merged. An empty file is a valid
// override with no rows, and a file that does not exist is no error.
template <class Row, class Check = decltype(kAnyRow)>
std::vector<Row> ReadOverridableTable(const Engine& engine, std::string_view name,
                                      const Check& check = kAnyRow)
{
    try {
        const std::filesystem::path file = engine.dataDir / TablePath(name);
        if (std::filesystem::exists(file))
            return ReadTable<Row>(file, check);
    } catch (const std::exception& error) {
        Log::Error("{}; the shipped table is used", error.what());
    }
    // Outside the try, so an error in the shipped table is not swallowed: there is nothing further
    // to fall back on.
    return ReadShippedTable<Row>(engine, name, check);
}

} // namespace

// Keeps a reference to the engine, which must therefore outlive the service. No table is read yet.
GameDataService::GameDataService(const Engine& engine, IsProjectile isProjectile)
    : m_engine(engine), m_isProjectile(std::move(isProjectile))
{
}

void GameDataService::Init()
{
    // A soldier whose shot is not a projectile would strike with nothing, and the shot would stay out.
    const auto shootsProjectiles = [this](const SoldierProp& row, std::size_t rowNumber) {
        // An empty name means a direct hit and needs no lookup. As the check runs inside
        // `ReadTable`, a wrong name in an override rejects that whole file in favour of the
        // shipped one, while a wrong name in a shipped table ends `Init` with the error.
        if (m_isProjectile && !row.projectile.empty() && !m_isProjectile(row.projectile))
            throw Error("row {}: \"projectile\" names \"{}\", which is no projectile", rowNumber,
                        row.projectile);
    };
    for (const SoldierType type : kSoldierTypes) {
        m_propData[type] = ReadOverridableTable<SoldierProp>(m_engine, NameOf(type), shootsProjectiles);
        // The table's name decides the type, whatever the "type" column says.
        for (SoldierProp& row : m_propData[type])
            row.type = type;
    }
    // Just the first row counts. Without rows, `m_levelProp` stays as it was.
    if (const auto rows = ReadOverridableTable<LevelProp>(m_engine, "Level"); !rows.empty())
        m_levelProp = rows.front();
    // The goods and the sign-in awards come from the shipped assets alone; a file in the data
    // folder has no effect on them.
    m_internalBuyGoods = ReadShippedTable<InternalBuyGoods>(m_engine, "InternalBuyGoods");
    m_signInDataConfig.list = ReadShippedTable<SignInData>(m_engine, "SignInAward");
}

// The level is the row's position, not its "level" column: level 1 is index 0, and in a table of
// 30 rows level 31 gives null, as do level 0 and a type without a table. Rows must therefore be in
// level order without gaps.
const SoldierProp* GameDataService::GetSoldierProp(SoldierType type, int level) const
{
    const auto table = m_propData.find(type);
    if (table == m_propData.end() || level < 1 || level > std::ssize(table->second))
        return nullptr;
    return &table->second[static_cast<std::size_t>(level - 1)];
}

// Searches from the front, so the first of several rows with the same type wins; null if there is
// none.
const InternalBuyGoods* GameDataService::GetInternalBuyGoods(InternalPayType type) const
{
    const auto row = std::ranges::find(m_internalBuyGoods, type, &InternalBuyGoods::type);
    return row == m_internalBuyGoods.end() ? nullptr : &*row;
}

} // namespace fc
