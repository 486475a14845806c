#include "engine/text/Language.h"

#include <algorithm>
#include <cstdlib>

namespace fc {
namespace {

bool IsTraditional(std::string_view locale)
{
    const auto mentions = [locale](std::string_view tag) { return locale.find(tag) != locale.npos; };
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

Language DeviceLanguage()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locales = value ? value : "";
        if (!locales.empty())
            return LanguageFromLocale(locales.substr(0, locales.find(':')));
    }
    return Language::English;
}

} // namespace fc
