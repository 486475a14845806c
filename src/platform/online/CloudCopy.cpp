/*
 * Carries save values between the record and an online user's custom data, with one table of keys
 * serving both directions. Write turns the record into text, dates in a readable form, and
 * ReadIfItWins converts such text back and sets it through the same save fields. The version
 * number decides which side is ahead: ReadIfItWins takes a higher one from the cloud, and IsBehind
 * reports a lower one there.
 */
#include "platform/online/CloudCopy.h"

#include "core/save/SaveFields.h"
#include "core/save/UserData.h"
#include "engine/base/Parse.h"
#include "engine/time/Clock.h"

#include <date/date.h>
#include <strings.h>

#include <sstream>

namespace fc::CloudCopy {
namespace {

enum class Form { Number, Flag, Date, Text, Soldiers, NeverRead };

/// A value that has the same key in the save and in the cloud.
struct SharedValue {
    std::string_view key;
    Form form;
};

// Write uploads each row, while rows marked NeverRead are skipped on the way back. A key must be
// one that GetSaveField knows.
constexpr SharedValue kSharedValues[]{
    {"coin", Form::Number},
    {"gem", Form::Number},
    {"level", Form::Number},
    {"freeSpinLevel", Form::Number},
    {"adSpinCount", Form::Number},
    {"boxRewardLevel", Form::Number},
    {"soldiers", Form::Soldiers},
    {"soldiersCard", Form::Soldiers},
    {"name", Form::NeverRead},
    {"language", Form::Text},
    {"chouBingCount", Form::Number},
    {"rankScore", Form::NeverRead}, // the leaderboard is its source
    {"levelBoxGoldCount", Form::Number},
    {"levelBoxGoldOpenTime", Form::Date},
    {"doubleCoinCount", Form::Number},
    {"doubleCoinRemain", Form::Number},
    {"lastPlayTime", Form::Date},
    {"topPVPRankLevel", Form::Number},
    {"dollar", Form::Number},
    {"shouChong", Form::Flag},
    {"vip", Form::Flag},
    {"vipExpireTime", Form::Date},
    {"ghostHelpExpireTime", Form::Date},
    {"passCheckLevel", Form::Number},
    {"passCheckVIPExpireTime", Form::Date},
};

constexpr const char* kDatePattern = "%m/%d/%Y %H:%M:%S";
// Seconds from the zero of Ticks to the Unix epoch: subtracted when a date is written, added when
// it is read.
constexpr std::chrono::seconds kUnixEpoch{kUnixEpochTicks / kTicksPerSecond};

/// Without the white space around it, and without a number's plus sign.
std::string Bare(std::string text)
{
    constexpr const char* kSpace = " \t\r\n";
    // Blank text gives npos, and npos + 1 wraps to 0, so the whole string goes.
    text.erase(text.find_last_not_of(kSpace) + 1);
    text.erase(0, text.find_first_not_of(kSpace));
    // "+5" becomes "5", but "+-5" keeps its plus so that it cannot turn into a valid -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

std::optional<int> ParseInteger(const std::string& text)
{
    return ParseNumber<int>(Bare(text));
}

std::string FormatDate(Ticks time)
{
    return date::format(kDatePattern,
                        date::sys_seconds(std::chrono::seconds(time / kTicksPerSecond) - kUnixEpoch));
}

std::string DateAsStored(const std::string& text)
{
    std::istringstream stream(text);
    date::sys_seconds time;
    // Text left over after the seconds makes the date invalid, and the empty result leaves the
    // field alone.
    if (!date::from_stream(stream, kDatePattern, time) || stream.peek() != EOF)
        return {};
    return std::to_string((time.time_since_epoch() + kUnixEpoch).count() * kTicksPerSecond);
}

std::string FlagAsStored(const std::string& text)
{
    for (const char* word : {"True", "False"}) {
        if (strcasecmp(text.c_str(), word) == 0)
            return word;
    }
    // Besides the two words in any case, 1 means "True" and another integer such as 0 or 2
    // "False". Anything else gives an empty string.
    const std::optional<int> number = ParseInteger(text);
    return !number ? "" : *number == 1 ? "True" : "False";
}

/// A cloud value in the save's text form; empty when it is not to be taken.
std::string AsStored(Form form, const std::string& text)
{
    switch (form) {
    case Form::Number: return Bare(text);
    case Form::Flag: return FlagAsStored(Bare(text));
    case Form::Date: return DateAsStored(Bare(text));
    case Form::Text:
    case Form::Soldiers: return text;
    case Form::NeverRead: break;
    }
    return {};
}

std::optional<int> VersionOf(const CustomData& copy)
{
    const auto text = copy.find("version");
    // A missing version and an unreadable one both come out as nullopt, so ReadIfItWins checks for
    // the key separately.
    return text == copy.end() ? std::nullopt : ParseInteger(text->second);
}

} // namespace

CustomData Write(const UserData& userData, const std::string& onlineUserName)
{
    CustomData copy{
        {"version", std::to_string(userData.version.Get())},
        {"zhanDouLi", std::to_string(userData.GetZhanDouLi())},
        {"userName", onlineUserName},
        {"country", userData.country},
    };
    for (const auto& [key, form] : kSharedValues) {
        // A date field yields its ticks as decimal text, which stoll needs; fractions of a second
        // are lost in the upload.
        const std::string stored = GetSaveField(key).get(userData);
        copy.emplace(key, form == Form::Date ? FormatDate(std::stoll(stored)) : stored);
    }
    return copy;
}

bool ReadIfItWins(const OnlineUser& user, UserData& userData)
{
    const CustomData& copy = user.customData;
    const std::optional<int> version = VersionOf(copy);
    // With the same user name, cloud version 7 beats 5 in the record, and 5 against 5 changes
    // nothing. Under another name even an older copy is taken.
    const bool isNewer = version && *version > userData.version.Get();
    if (!isNewer && user.userName == userData.userName.Get())
        return false;

    // An unreadable version resets the record's to 0, while a missing one leaves it as it was.
    if (copy.contains("version"))
        userData.version = version.value_or(0);
    for (const auto& [key, form] : kSharedValues) {
        const auto value = copy.find(key);
        if (value == copy.end())
            continue;
        // Empty means "do not take" except for Text, where an empty string is a value of its own.
        if (const std::string stored = AsStored(form, value->second); !stored.empty() || form == Form::Text)
            GetSaveField(key).set(userData, stored);
    }
    return true;
}

bool IsBehind(const OnlineUser& user, const UserData& userData)
{
    // A copy without a readable version counts as 0, so a record at version 1 is already ahead.
    return VersionOf(user.customData).value_or(0) < userData.version.Get();
}

} // namespace fc::CloudCopy
