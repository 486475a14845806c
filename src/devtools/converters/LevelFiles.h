#pragma once

#include "battle/level/LevelDatabase.h"

namespace fc {

class IGameDataService;

/// The file formats of the developer tools. Numbers are little-endian. A fault in the input is an `Error`.
namespace LevelFiles {

/// The number of types; then for each, the hit points (int32) and then the damage a second (float32) of its
/// nine levels.
std::string DumpSoldiers(const IGameDataService& gameData);

/// From a header line and lines of comma-separated soldier type names, makes a count and for each soldier
/// three int32: its type less 1, its centred row and its column. `file` is what errors call the text.
std::string ConvertLayout(std::string_view text, std::string_view file);

/// The text that `LevelDatabase::Parse` reads.
std::string ToLayoutText(const LevelDatabase& database);

} // namespace LevelFiles
} // namespace fc
