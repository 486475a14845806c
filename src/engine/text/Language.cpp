/*
 * Reads a language and a country out of locale names and out of the environment. Matching is by
 * exact case.
 */
#include "engine/text/Language.h"

#include <algorithm>
#include <cstdlib>

namespace fc {
namespace {

bool IsTraditional(std::string_view locale)
{
    const auto mentions = [locale](std::string_view tag) { return locale.find(tag) != locale.npos; };
    // "Hans" outweighs the region: "zh-Hans-HK" is simplified, "zh-HK" traditional.
    return !mentions("Hans") && std::ranges::any_of(std::array{"Hant", "TW", "HK", "MO"}, mentions);
}

} // namespace

Language LanguageFromLocale(std::string_view locale)
{
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "zh")
        return IsTraditional(locale) ? Language::ChineseTraditional : Language::Chinese;
    if (code == "ja")
        return Language::Japanese;
    return code == "ko" ? Language::Korean : Language::English;
}

std::string CountryFromLocale(std::string_view locale)
{
    const std::string_view tags = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t last = tags.find_last_of("_-");
    // Separator and two letters make 3: "zh_TW" passes, while the script in "zh-Hant" does not.
    return last != tags.npos && tags.size() - last == 3 ? std::string(tags.substr(last + 1)) : "";
}

std::string DeviceLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, and the next one is asked.
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

Language DeviceLanguage()
{
    const char* value = std::getenv("LANGUAGE");
    const std::string_view preferred = value ? value : "";
    if (preferred.empty())
        return LanguageFromLocale(DeviceLocale());
    // Only the first entry of the list counts: "ja:en" is Japanese, but "fr:ja" is English.
    return LanguageFromLocale(preferred.substr(0, preferred.find(':')));
}

} // namespace fc
