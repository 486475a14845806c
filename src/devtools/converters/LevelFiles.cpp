/*
 * Turns soldier and level data into the formats of the tools. DumpSoldiers and ConvertLayout build
 * binary strings through Append, with a count in front, while ToLayoutText writes a legend of type
 * letters and then a line for each level. Input that does not fit throws, so a caller gets a whole
 * result or none.
 */
#include "devtools/converters/LevelFiles.h"

#include "core/services/IGameDataService.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Error.h"

#include <bit>
#include <set>
#include <sstream>

namespace fc::LevelFiles {
namespace {

constexpr int kMiddleRow = 10;

struct LevelWriteData {
    int soldier;
    int x;
    int y;
};

// Works for int and float alike, as the bit cast needs a type of exactly four bytes. The lowest
// byte goes first, whatever the machine's own order: 10 becomes 0A 00 00 00.
template <class Number>
void Append(std::string& bytes, Number number)
{
    const auto bits = std::bit_cast<std::uint32_t>(number);
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(bits >> shift);
}

std::vector<LevelWriteData> ReadCells(std::string_view text, std::string_view file)
{
    std::vector<LevelWriteData> soldiers;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Drops the header line.
    std::getline(lines, line);
    for (int x = 0; std::getline(lines, line); ++x) {
        // Cuts off the carriage return of a Windows line ending, which would otherwise become part
        // of the last name.
        std::istringstream cells(line.substr(0, line.find('\r')));
        std::string cell;
        for (int y = 0; std::getline(cells, cell, ','); ++y) {
            // An empty cell is a free place, but it still counts as a column.
            if (cell.empty())
                continue;
            const std::optional<SoldierType> type = ParseEnum<SoldierType>(cell);
            if (!type || !IsSoldierType(*type))
                throw Error("{}:{}: no soldier type \"{}\"", file, x + 2, cell);
            soldiers.push_back({static_cast<int>(*type) - 1, x, y});
        }
    }
    return soldiers;
}

char LetterOf(SoldierType type)
{
    return static_cast<char>('A' + static_cast<int>(type) - 1);
}

std::string ToRows(const LevelDatabase::Layout& layout, int level)
{
    constexpr std::string_view kFree = ".";
    std::vector<std::vector<std::string>> places;
    for (const auto& [type, soldierLevel, x, z] : layout) {
        // Rows are added as soldiers need them, and any that are skipped stay free.
        if (places.size() <= z)
            places.resize(z + 1, std::vector(LevelDatabase::kLatticeColumns, std::string(kFree)));
        if (x >= LevelDatabase::kLatticeColumns || places[z][x] != kFree)
            throw Error("level {}: no room for the soldier at x {}, z {}", level, x, z);
        places[z][x] = fmt::format("{}{}", LetterOf(type), soldierLevel);
    }

    std::vector<std::string> rows;
    for (const std::vector<std::string>& row : places) {
        std::vector<std::string> runs;
        for (auto run = row.begin(); run != row.end();) {
            // Equal neighbours become one run with its count in front: two free places, then two
            // level 1 soldiers of type A, give "2. 2A1".
            const auto end =
                std::find_if(run, row.end(), [&](const std::string& place) { return place != *run; });
            runs.push_back(fmt::format("{}{}", end - run, *run));
            run = end;
        }
        rows.push_back(fmt::to_string(fmt::join(runs, " ")));
    }
    return fmt::to_string(fmt::join(rows, " | "));
}

} // namespace

std::string DumpSoldiers(const IGameDataService& gameData)
{
    std::string bytes;
    Append(bytes, static_cast<int>(kSoldierTypes.size()));
    for (const SoldierType type : kSoldierTypes) {
        // Collected apart, because the hit points of all levels come before the first damage
        // value.
        std::string damage;
        for (int level = 1; level <= kMaxSoldierLevel; ++level) {
            const SoldierProp* prop = gameData.GetSoldierProp(type, level);
            if (!prop)
                throw Error("{} has no level {}", NameOf(type), level);
            Append(bytes, prop->hp);
            // The speed divides, so it acts as the time per attack: 30 at 1.5 gives 20. The cast
            // keeps the fraction.
            Append(damage, static_cast<float>(prop->attack) / prop->attackSpeed);
        }
        bytes += damage;
    }
    return bytes;
}

std::string ConvertLayout(std::string_view text, std::string_view file)
{
    const std::vector<LevelWriteData> soldiers = ReadCells(text, file);
    std::set<int> rows;
    for (const LevelWriteData& soldier : soldiers)
        rows.insert(soldier.x);
    // Counts the distinct rows in use, not the lines: with four, the offset is 10 - (4 - 2) / 2 =
    // 9, and row 0 becomes 9.
    const int offset = kMiddleRow - (static_cast<int>(rows.size()) - 2) / 2;

    std::string bytes;
    Append(bytes, static_cast<int>(soldiers.size()));
    for (const auto& [soldier, x, y] : soldiers) {
        for (const int number : {soldier, x + offset, y})
            Append(bytes, number);
    }
    return bytes;
}

std::string ToLayoutText(const LevelDatabase& database)
{
    std::string text;
    for (const SoldierType type : kSoldierTypes)
        text += fmt::format("{} = {}\n", LetterOf(type), NameOf(type));

    int level = 0;
    for (const LevelDatabase::LevelEntry& entry : database.levelEntries) {
        ++level;
        text += fmt::format("\n{}: {}", level, ToRows(entry.soliderEntries, level));
    }
    return text + "\n";
}

} // namespace fc::LevelFiles
