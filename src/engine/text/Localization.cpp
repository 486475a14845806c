/*
 * Loads tables of texts into one map and looks them up in the current language. The language is
 * read at each lookup, so a change shows in the next text asked for, while texts already handed
 * out as copies stay as they were.
 */
#include "engine/text/Localization.h"

#include "engine/base/Assets.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

// The parser shortens overlong file names on purpose, which an optimising build remarks on.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-truncation"
#define CSV_IO_NO_THREAD
#include <libfccp/csv.h>
#pragma GCC diagnostic pop

#include <algorithm>

namespace fc {
namespace {

using TableReader = io::CSVReader<1 + kLanguages.size(), io::trim_chars<>, io::double_quote_escape<',', '"'>,
                                  io::throw_on_overflow, io::empty_line_comment>;

void UnescapeLineBreaks(std::string& text)
{
    // The search resumes at the replaced spot, so the text before it is not scanned again.
    for (std::size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
}

} // namespace

Localization::Localization(const Assets& assets, Language deviceLanguage)
    : deviceLanguage(deviceLanguage), language(deviceLanguage), m_assets(assets)
{
}

void Localization::AddTable(std::string_view resourcePath)
{
    // The name is settled before the check for repeats, so "ui" and "ui.csv" are one table.
    const std::string file = std::filesystem::path(resourcePath).replace_extension(".csv");
    if (std::ranges::count(m_tables, file) > 0)
        return;

    const std::string table = m_assets.Read(file);
    // The reader works on the memory of `table`, which must outlive it.
    TableReader reader(file, table.data(), table.data() + table.size());
    try {
        // Columns are found by name, so a file may order them freely, but the names here must
        // follow the order of `Language`, whose value is the index in `Require`.
        reader.read_header(io::ignore_no_column, "key", "Chinese", "ChineseTraditional", "English",
                           "Japanese", "Korean");
        std::string key;
        std::array<std::string, kLanguages.size()> texts;
        while (reader.read_row(key, texts[0], texts[1], texts[2], texts[3], texts[4])) {
            std::ranges::for_each(texts, UnescapeLineBreaks);
            if (!m_texts.emplace(key, texts).second)
                throw Error("{}:{}: the key \"{}\" is already in use", file, reader.get_file_line(), key);
        }
    } catch (const io::error::base& error) {
        throw Error("{}:{}: {}", file, reader.get_file_line(), error.what());
    }
    // Noted only after the last row, so that a table that failed is not taken for loaded.
    m_tables.push_back(file);
}

std::string Localization::GetText(std::string_view key, std::string_view fallback) const
{
    if (Has(key))
        return Require(key);
    // A caller that gives a fallback expects gaps, so only a lookup without one is logged.
    if (fallback.empty())
        Log::Warn("There is no text \"{}\"", key);
    return std::string(fallback);
}

std::vector<std::string> Localization::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, texts] : m_texts)
        keys.push_back(key);
    return keys;
}

const std::string& Localization::Require(std::string_view key) const
{
    const auto found = m_texts.find(key);
    if (found == m_texts.end())
        throw Error("There is no text \"{}\"", key);
    return found->second[static_cast<std::size_t>(language.Get())];
}

} // namespace fc
