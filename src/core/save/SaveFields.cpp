/*
 * Ties each key of the save to a member of `UserData` through one constant table. An entry holds
 * functions that turn the member into text, set it from text and clamp it to its range; `Field`
 * generates them from a member pointer, choosing `ToText` and `Parse` by the member's value type.
 * Setting and clamping are separate steps, so a value just set may still lie outside its range.
 * `GetSaveValue` and `SetSaveValue` reach single entries by key, and `SaveFields` gives the whole
 * table.
 */
#include "core/save/SaveFields.h"

#include "core/save/SoldierLists.h"
#include "core/services/IUserDataService.h"
#include "engine/base/Error.h"
#include "engine/base/Parse.h"
#include "engine/time/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fc {
namespace {

// Both ends are allowed values. It serves as a template argument, so its members have to stay
// public and of plain constant types.
struct Range {
    std::int64_t least;
    std::int64_t most;
};

/// Levels and counts stop far enough below the 32-bit limit that adding to one never overflows.
constexpr std::int64_t kMostCounted = 1'000'000'000;
// Two counts at the limit add up to 2,000,000,000, still below the 2,147,483,647 that an int
// holds.
constexpr Range kCount{0, kMostCounted};
constexpr Range kLevel{1, kMostCounted};

/// For the few whose sums stop at the limit by themselves.
constexpr Range kAnyAmount{0, std::numeric_limits<int>::max()};

/// Up to the end of the year 9999 in ticks, which holds every time in Unix seconds too.
constexpr Range kTime{0, 3'652'059 * kTicksPerDay - 1};
/// Up to the last day of that year as `DateNumber`.
constexpr Range kDate{0, 99'991'231};

/// The value of a member, whether it is observable or plain.
template <class Member>
auto ValueOf(const Member& member)
{
    // Returning by value strips references and const, so `decltype(ValueOf(...))` below names the
    // plain type that is parsed and clamped.
    if constexpr (requires { member.Get(); })
        return member.Get();
    else
        return member;
}

template <class Value>
std::string ToText(const Value& value)
{
    return fmt::to_string(value);
}

// Needed beside the template, which would write "true" in lower case, a spelling that `Parse`
// refuses.
std::string ToText(bool value)
{
    return value ? "True" : "False";
}

std::string ToText(const SoldierDataList& value)
{
    return ToJson(value);
}

// Infinity and NaN are refused even where they parse as numbers. A text that is no number leaves
// `value` as it was.
template <class Number>
bool Parse(std::string_view text, Number& value)
{
    const std::optional<Number> number = ParseNumber<Number>(text);
    value = number.value_or(value);
    return number && std::isfinite(value);
}

// The spelling must match exactly: "true" or "1" is refused, not taken as false.
bool Parse(std::string_view text, bool& value)
{
    value = text == "True";
    return value || text == "False";
}

// `value` is assigned even when the text is refused, so a caller has to discard it on false, as
// `Field` does.
bool Parse(std::string_view text, std::string& value)
{
    value = text;
    return IsUtf8(text);
}

bool Parse(std::string_view text, SoldierDataList& value)
{
    const std::optional<SoldierDataList> parsed = ParseSoldierDataList(text);
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

template <auto member, Range range>
void Confine(UserData& data)
{
    using Value = decltype(ValueOf(data.*member));
    // Members of other types, such as flags, texts and lists, pass through unchanged, whatever
    // range their entry names. The clamp is done in 64 bits and then cast back, so a range used
    // for an int member must itself fit in an int. With `kLevel`, a stored 0 becomes 1.
    if constexpr (std::is_same_v<Value, int> || std::is_same_v<Value, std::int64_t>)
        data.*member =
            static_cast<Value>(std::clamp<std::int64_t>(ValueOf(data.*member), range.least, range.most));
}

// The member is a template argument, so the lambdas capture nothing and the entry can be built as
// a constant.
template <auto member, Range range = kCount>
constexpr SaveField Field(std::string_view key)
{
    return {key, [](const UserData& data) { return ToText(ValueOf(data.*member)); },
            [](UserData& data, std::string_view text) {
                // Parsed into a fresh value first, so a refused text leaves the record untouched.
                decltype(ValueOf(data.*member)) value{};
                // Empty text is accepted and gives the type's zero value: 0, false, or an empty
                // text or list. For "level" that is 0, which the clamp then raises to 1.
                if (!text.empty() && !Parse(text, value))
                    return false;
                data.*member = std::move(value);
                return true;
            },
            Confine<member, range>};
}

// The same entry as `Field` makes, marked with `keptWheel` so that code going through the table
// can tell the wheels apart.
template <auto member>
constexpr SaveField WheelField(std::string_view key)
{
    SaveField field = Field<member>(key);
    field.keptWheel = true;
    return field;
}

// A member without a range of its own is held to 0 to 1,000,000,000. One that can be negative or
// that counts ticks therefore needs its own, as `signinIndex` has to keep its -1. Keys are matched
// exactly and need not equal the member's name: `trialLevel` is stored as "TrialLevel".
constexpr std::array kSaveFields{
    Field<&UserData::version, kAnyAmount>("version"),
    Field<&UserData::bindAccount>("bindAccount"),
    Field<&UserData::userName>("userName"),
    Field<&UserData::password>("password"),
    Field<&UserData::name>("name"),
    Field<&UserData::coin, kAnyAmount>("coin"),
    Field<&UserData::gem, kAnyAmount>("gem"),
    Field<&UserData::level, kLevel>("level"),
    Field<&UserData::freeSpinLevel>("freeSpinLevel"),
    Field<&UserData::adSpinCount>("adSpinCount"),
    Field<&UserData::boxRewardLevel>("boxRewardLevel"),
    Field<&UserData::soldiers>("soldiers"),
    Field<&UserData::soldiersCard>("soldiersCard"),
    Field<&UserData::sfxVolume>("sfxVolume"),
    Field<&UserData::musicVolume>("musicVolume"),
    Field<&UserData::language>("language"),
    Field<&UserData::chouBingCount>("chouBingCount"),
    Field<&UserData::rankScore, Range{0, kMaxRankScore}>("rankScore"),
    Field<&UserData::levelBoxGoldCount>("levelBoxGoldCount"),
    Field<&UserData::levelBoxGoldOpenTime, kTime>("levelBoxGoldOpenTime"),
    Field<&UserData::doubleCoinCount>("doubleCoinCount"),
    Field<&UserData::doubleCoinRemain>("doubleCoinRemain"),
    Field<&UserData::lastPlayTime, kTime>("lastPlayTime"),
    Field<&UserData::topPVPRankLevel>("topPVPRankLevel"),
    Field<&UserData::day>("day"),
    Field<&UserData::adCoinCount>("adCoinCount"),
    Field<&UserData::daily1Count>("daily1Count"),
    Field<&UserData::daily2Count>("daily2Count"),
    Field<&UserData::daily3Count>("daily3Count"),
    Field<&UserData::gembuytroopsLevel4Count>("gembuytroopsLevel4Count"),
    Field<&UserData::gembuytroopsEliteLevel4Count>("gembuytroopsEliteLevel4Count"),
    Field<&UserData::gembuytroopsHeroLevel4Count>("gembuytroopsHeroLevel4Count"),
    Field<&UserData::autoMergeEndTime, kTime>("autoMergeEndTime"),
    Field<&UserData::barracksUpperLimit, Range{kMinBarracksUpperLimit, kMostCounted}>("barracksUpperLimit"),
    Field<&UserData::dollar>("dollar"),
    Field<&UserData::shouChong>("shouChong"),
    Field<&UserData::vip>("vip"),
    Field<&UserData::pvpTips>("pvpTips"),
    Field<&UserData::boss1Tips>("boss1Tips"),
    Field<&UserData::boss2Tips>("boss2Tips"),
    Field<&UserData::boss3Tips>("boss3Tips"),
    Field<&UserData::xianGouStartDay, kTime>("xianGouStartDay"),
    Field<&UserData::buyXianGouDay, kDate>("buyXianGouDay"),
    Field<&UserData::vipExpireTime, kTime>("vipExpireTime"),
    Field<&UserData::ghostHelpExpireTime, kTime>("ghostHelpExpireTime"),
    Field<&UserData::cnLoginID>("cnLoginID"),
    Field<&UserData::cnLoginType>("cnLoginType"),
    Field<&UserData::cnLoginName>("cnLoginName"),
    Field<&UserData::cnLoginIcon>("cnLoginIcon"),
    Field<&UserData::boss1Count>("boss1Count"),
    Field<&UserData::boss2Count>("boss2Count"),
    Field<&UserData::boss3Count>("boss3Count"),
    Field<&UserData::freeSpinCount>("freeSpinCount"),
    Field<&UserData::passCheckLevel>("passCheckLevel"),
    Field<&UserData::passCheckVIPExpireTime, kTime>("passCheckVIPExpireTime"),
    Field<&UserData::LuckyCount>("LuckyCount"),
    Field<&UserData::isVoluntarily>("isVoluntarily"),
    Field<&UserData::signinIndex, Range{-1, kMostCounted}>("signinIndex"),
    Field<&UserData::signinGetTimestamp, kTime>("signinGetTimestamp"),
    Field<&UserData::signinAdvertisingCheck>("signinAdvertisingCheck"),
    Field<&UserData::signinGetSaveTimetamp, kTime>("signinGetSaveTimetamp"),
    Field<&UserData::isUpdateCurrSigninSaveTime>("isUpdateCurrSigninSaveTime"),
    Field<&UserData::trialLevel, kLevel>("TrialLevel"),
    Field<&UserData::everydayChallengeNumber>("EverydayChallengeNumber"),
    Field<&UserData::deliveredOrders>("deliveredOrders"),
    Field<&UserData::rankScoreUnreported>("rankScoreUnreported"),
    WheelField<&UserData::campaignWheel>("campaignWheel"),
    WheelField<&UserData::trialWheel>("trialWheel"),
    Field<&UserData::fightGhost>("fightGhost"),
    Field<&UserData::resetDate, kDate>("resetDate"),
    Field<&UserData::latestTime, kTime>("latestTime"),
};

} // namespace

// The table is a constant that lasts for the whole run, so the span may be kept.
std::span<const SaveField> SaveFields()
{
    return kSaveFields;
}

// An unknown key throws, so the reference returned is to a real entry and callers need no check.
const SaveField& GetSaveField(std::string_view key)
{
    const auto field = std::ranges::find(kSaveFields, key, &SaveField::key);
    if (field == kSaveFields.end())
        throw Error("The save has no key \"{}\"", key);
    return *field;
}

std::string GetSaveValue(IUserDataService& service, std::string_view key)
{
    return GetSaveField(key).get(service.GetUserData());
}

void SetSaveValue(IUserDataService& service, std::string_view key, std::string_view text)
{
    // A refused text throws here, with the member unchanged and neither of the calls below made.
    if (!GetSaveField(key).set(service.GetUserData(), text))
        throw Error("\"{}\" is no value for the save's key \"{}\"", text, key);
    // The value was written straight into the record, so the service is told to adopt it before
    // the save is requested.
    service.AdoptLoadedValues();
    service.Save(false);
}

} // namespace fc
