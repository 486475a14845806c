/*
 * Parses the campaign text line by line into level entries. A line with a colon is a level, and
 * another that is not blank ties a letter to a soldier type. `ReadRows` splits a level into rows
 * and `ReadRun` a row into runs of soldiers, looking the letters up in `m_letters`. A letter must
 * therefore be defined above the first level that uses it, and a later definition changes only the
 * levels below it.
 */
#include "battle/level/LayoutReader.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Error.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace fc {
namespace {

constexpr int kColumns = LevelDatabase::kLatticeColumns;
constexpr int kDeepest = std::numeric_limits<std::uint8_t>::max();

/// Takes off `text` what comes before the separator, and the separator.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    // Without a separator `find` gives `npos`, and the whole text is taken. The `min` below then
    // keeps `remove_prefix` from going past the end.
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// Runs of spaces count as one, since the empty pieces between them are dropped.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        if (const std::string_view word = TakeUntil(text, ' '); !word.empty())
            words.push_back(word);
    }
    return words;
}

} // namespace

std::vector<LevelDatabase::LevelEntry> LayoutReader::Read(std::string_view text)
{
    std::vector<LevelDatabase::LevelEntry> levels;
    for (m_line = 1; !text.empty(); ++m_line) {
        std::string_view line = TakeUntil(text, '\n');
        // Cut before the search for a colon, so that a colon in a comment does not make the line a
        // level. The cut at the carriage return lets files with Windows line ends through.
        line = line.substr(0, line.find_first_of("#\r"));
        if (line.find(':') == std::string_view::npos) {
            ReadLetter(line);
            continue;
        }
        // The text before the colon must match exactly: "07" or " 7" is refused for level 7.
        if (const std::string_view number = TakeUntil(line, ':'); number != std::to_string(levels.size() + 1))
            Fail("levels must count up from 1, and this is", number);
        levels.push_back({ReadRows(line)});
    }
    return levels;
}

void LayoutReader::ReadLetter(std::string_view line)
{
    const std::vector<std::string_view> words = Words(line);
    if (words.empty())
        return;
    // The spaces around the sign are needed: "a = Name" has three words, "a=Name" only one.
    if (words.size() != 3 || words[0].size() != 1 || words[1] != "=")
        Fail("neither a level nor a letter:", line);

    const auto type = ParseEnum<SoldierType>(words[2]);
    if (!type || !IsSoldierType(*type))
        Fail("no soldier type", words[2]);
    m_letters[words[0].front()] = *type;
}

LevelDatabase::Layout LayoutReader::ReadRows(std::string_view rows) const
{
    LevelDatabase::Layout layout;
    // An empty piece between two bars still moves `z` on by one, which leaves a free row in the
    // field.
    for (int z = 0; !rows.empty();) {
        const std::string_view text = TakeUntil(rows, '|');
        std::string_view runs = text;
        Row row;
        for (const std::string_view word : Words(TakeUntil(runs, '*')))
            ReadRun(word, row);
        // The number must follow the star at once, as in "3a2 *4", because `TakeNumber` does not
        // skip spaces.
        const int depth = runs.empty() ? 1 : TakeNumber(runs, kDeepest);

        const int width = static_cast<int>(row.size());
        // Checked before the casts to bytes below, so neither `x` nor `z` can wrap. Words left
        // over after the depth are refused too.
        if (width > kColumns || z + depth > kDeepest || !Words(runs).empty())
            Fail("no room for the row", text);
        for (const int end = z + depth; z < end; ++z) {
            // Centres the row on the 21 columns. A width of 5 starts at 8 and fills 8 to 12; a
            // width of 4 also starts at 8, one half step left of the middle.
            int x = (kColumns - width) / 2;
            for (LevelDatabase::SoldierEntry entry : row) {
                entry.x = static_cast<std::uint8_t>(x++);
                entry.z = static_cast<std::uint8_t>(z);
                if (entry.type != SoldierType::None)
                    layout.push_back(entry);
            }
        }
    }
    return layout;
}

// Appends one run to `row`: a count, a letter, a soldier level and perhaps "~". "3a2" is three
// soldiers of level 2 side by side, and "3a2~" puts a free place between them, so it is five wide.
// "4." is four free places, and a lone "." is one.
void LayoutReader::ReadRun(std::string_view word, Row& row) const
{
    std::string_view rest = word;
    const int count = rest == "." ? 1 : TakeNumber(rest, kColumns);
    if (rest == ".")
        return row.resize(row.size() + count);

    // `front` on an empty view is undefined, so a word that is only a number goes straight to the
    // error.
    const auto letter = rest.empty() ? m_letters.end() : m_letters.find(rest.front());
    if (letter == m_letters.end())
        Fail("no known letter in", word);
    rest.remove_prefix(1);
    const auto level = static_cast<std::uint8_t>(TakeNumber(rest, kMaxSoldierLevel));
    const bool spaced = rest == "~";
    if (!spaced && !rest.empty())
        Fail("cannot read", word);

    for (int i = 0; i < count; ++i) {
        // The free place comes before every soldier but the first, so the run does not end in one
        // that would push the row off centre.
        if (spaced && i > 0)
            row.emplace_back();
        row.push_back({letter->second, level});
    }
}

int LayoutReader::TakeNumber(std::string_view& text, int largest) const
{
    int number = 0;
    // `from_chars` leaves `number` at 0 when there are no digits or too many for an int, so the
    // range check catches both cases.
    const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
    if (number < 1 || number > largest)
        Fail(fmt::format("expected a number from 1 to {} at", largest), text);
    text.remove_prefix(end - text.data());
    return number;
}

void LayoutReader::Fail(std::string_view problem, std::string_view text) const
{
    throw Error("{}:{}: {} \"{}\"", m_file, m_line, problem, text);
}

} // namespace fc
