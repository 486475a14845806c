#pragma once

#include "battle/level/LevelDatabase.h"

#include <filesystem>

namespace fc {

/// A folder of binary level files, "level1.txt" and up. Each holds a count (int32, little-endian) and records
/// of five bytes: 1 if it holds a soldier, x, z, the type less 1, the level. A fault in one is an `Error`.
class BinaryLevels {
public:
    explicit BinaryLevels(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    LevelDatabase::Layout Read(int level) const;

    /// From level 1, which must be there, up to the first that is not.
    LevelDatabase ReadAll() const;

    /// Replaces the levels that the folder held.
    void WriteAll(const LevelDatabase& database) const;

private:
    std::filesystem::path FileOf(int level) const;

    std::filesystem::path m_folder;
};

} // namespace fc
