/*
 * Turns level layouts into numbered binary files and back. `ToBytes` writes the format that `Read`
 * takes apart, so a change to one needs the same change in the other. `ReadAll` and `WriteAll`
 * walk the numbers upwards from 1 and get their paths from `FileOf`, which makes a gap in the
 * numbers the end of the database.
 */
#include "battle/level/BinaryLevels.h"

#include "engine/base/Error.h"
#include "engine/base/File.h"

#include <fstream>

namespace fc {
namespace {

constexpr std::size_t kCountBytes = 4;
constexpr std::size_t kRecordBytes = 5;
constexpr int kHoldsSoldier = 1;

std::string ToBytes(const LevelDatabase::Layout& layout)
{
    std::string bytes;
    // The lowest byte goes first: 300 records give the bytes 44, 1, 0, 0.
    for (std::size_t i = 0; i < kCountBytes; ++i)
        bytes += static_cast<char>(layout.size() >> (8 * i));
    for (const auto& [type, level, x, z] : layout) {
        for (const int field : {kHoldsSoldier, int{x}, int{z}, static_cast<int>(type) - 1, int{level}})
            bytes += static_cast<char>(field);
    }
    return bytes;
}

} // namespace

LevelDatabase::Layout BinaryLevels::Read(int level) const
{
    const std::filesystem::path file = FileOf(level);
    const std::string bytes = ReadFile(file);
    std::size_t position = 0;
    // Hands out the next byte. The check before it turns a file cut short, or a count that is too
    // large, into an `Error` instead of a read past the end.
    const auto next = [&] {
        if (position == bytes.size())
            throw Error("{} ends too soon", file.string());
        return static_cast<std::uint8_t>(bytes[position++]);
    };

    std::uint32_t count = 0;
    for (std::size_t i = 0; i < kCountBytes; ++i)
        count |= std::uint32_t{next()} << (8 * i);

    LevelDatabase::Layout layout;
    for (; count > 0; --count) {
        std::array<std::uint8_t, kRecordBytes> record;
        std::ranges::generate(record, next);
        const auto [flag, x, z, storedType, soldierLevel] = record;
        // The five bytes are already taken here, so a skipped record does not shift the ones after
        // it.
        if (flag != kHoldsSoldier)
            continue;
        const auto type = static_cast<SoldierType>(storedType + 1);
        if (!IsSoldierType(type) || soldierLevel < 1 || soldierLevel > kMaxSoldierLevel)
            throw Error("{}: no soldier of type {} and level {}", file.string(), storedType + 1,
                        soldierLevel);
        layout.push_back({type, soldierLevel, x, z});
    }
    return layout;
}

LevelDatabase BinaryLevels::ReadAll() const
{
    LevelDatabase database;
    // Level 1 is read without a look at whether it exists, so an empty folder fails in `Read` and
    // does not pass as an empty database.
    for (int level = 1; level == 1 || exists(FileOf(level)); ++level)
        database.levelEntries.push_back({Read(level)});
    return database;
}

void BinaryLevels::WriteAll(const LevelDatabase& database) const
{
    create_directories(m_folder);
    int level = 1;
    for (const LevelDatabase::LevelEntry& entry : database.levelEntries) {
        const std::filesystem::path file = FileOf(level++);
        if (!(std::ofstream(file, std::ios::binary) << ToBytes(entry.soliderEntries) << std::flush))
            throw Error("cannot write {}", file.string());
    }
    // Files left from a longer database would be picked up by `ReadAll`. With 5 levels written,
    // this removes level 6 and up, until a number has no file.
    while (remove(FileOf(level)))
        ++level;
}

std::filesystem::path BinaryLevels::FileOf(int level) const
{
    return m_folder / fmt::format("level{}.txt", level);
}

} // namespace fc
