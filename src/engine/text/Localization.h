#pragma once

#include "engine/mvvm/Property.h"
#include "engine/text/Format.h"
#include "engine/text/Language.h"

#include <map>
#include <string>
#include <vector>

namespace fc {

class Assets;

/// The texts for the player, by key, in the language in use.
class Localization {
public:
    Localization(const Assets& assets, Language deviceLanguage);

    /// Reads `<resourcePath>.csv`: a column "key" and one for each language, with `\n` for a line break.
    /// A short row or a key that is already known is an `Error`. Adding a table again does nothing.
    void AddTable(std::string_view resourcePath);

    bool Has(std::string_view key) const { return m_texts.contains(key); }
    std::string GetText(std::string_view key, std::string_view fallback = "") const;
    std::vector<std::string> Keys() const;

    /// The key's text with its placeholders filled. An unknown key is an `Error`.
    template <class... Args>
    std::string Format(std::string_view key, const Args&... arguments) const
    {
        return fc::Format(Require(key), arguments...);
    }

    /// What `language` starts as, and is for a player who has not chosen one.
    const Language deviceLanguage;
    Property<Language> language;

private:
    const std::string& Require(std::string_view key) const;

    const Assets& m_assets;
    std::vector<std::string> m_tables;
    std::map<std::string, std::array<std::string, kLanguages.size()>, std::less<>> m_texts;
};

} // namespace fc
