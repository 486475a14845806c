#pragma once

#include "battle/level/LevelDatabase.h"

#include <map>

namespace fc {

/// Reads the text form of the enemy layouts. A fault is an `Error` that names the file and the line.
class LayoutReader {
public:
    explicit LayoutReader(std::string_view file) : m_file(file) {}

    std::vector<LevelDatabase::LevelEntry> Read(std::string_view text);

private:
    /// One entry for each lattice place from left to right; the free ones have no type.
    using Row = LevelDatabase::Layout;

    void ReadLetter(std::string_view line);
    LevelDatabase::Layout ReadRows(std::string_view rows) const;
    void ReadRun(std::string_view word, Row& row) const;

    /// Takes a number from 1 to `largest` off the front of `text`.
    int TakeNumber(std::string_view& text, int largest) const;
    [[noreturn]] void Fail(std::string_view problem, std::string_view text) const;

    std::string m_file;
    int m_line = 0;
    std::map<char, SoldierType> m_letters;
};

} // namespace fc
