#pragma once

#include <array>
#include <string>
#include <string_view>

namespace fc {

/// The names are those of the columns of a text table.
enum class Language { Chinese, ChineseTraditional, English, Japanese, Korean };

inline constexpr std::array kLanguages{Language::Chinese, Language::ChineseTraditional, Language::English,
                                       Language::Japanese, Language::Korean};

/// The language for a locale such as "zh_TW.UTF-8" or "ja-JP"; English for those we do not speak.
Language LanguageFromLocale(std::string_view locale);
/// "TW" for "zh_TW.UTF-8"; empty for a locale that names no country.
std::string CountryFromLocale(std::string_view locale);
/// The locale the player has set the device to; empty without one.
std::string DeviceLocale();
/// The language the player has set the device to.
Language DeviceLanguage();

} // namespace fc
