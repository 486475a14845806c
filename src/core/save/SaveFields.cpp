#include "core/save/SaveFields.h"

#include "core/save/SoldierLists.h"
#include "core/services/IUserDataService.h"
#include "engine/base/Error.h"
#include "engine/base/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace fc {
namespace {

/// The value of a member, whether it is observable or plain.
template <class Member>
auto ValueOf(const Member& member)
{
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

std::string ToText(bool value)
{
    return value ? "True" : "False";
}

std::string ToText(const SoldierDataList& value)
{
    return ToJson(value);
}

template <class Number>
bool Parse(std::string_view text, Number& value)
{
    const std::optional<Number> number = ParseNumber<Number>(text);
    value = number.value_or(value);
    return number && std::isfinite(value);
}

bool Parse(std::string_view text, bool& value)
{
    value = text == "True";
    return value || text == "False";
}

bool Parse(std::string_view text, std::string& value)
{
    value = text;
    return true;
}

bool Parse(std::string_view text, SoldierDataList& value)
{
    const std::optional<SoldierDataList> parsed = ParseSoldierDataList(text);
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

template <auto member>
constexpr SaveField Field(std::string_view key)
{
    return {key, [](const UserData& data) { return ToText(ValueOf(data.*member)); },
            [](UserData& data, std::string_view text) {
                decltype(ValueOf(data.*member)) value{};
                if (!text.empty() && !Parse(text, value))
                    return false;
                data.*member = std::move(value);
                return true;
            }};
}

constexpr std::array kSaveFields{
    Field<&UserData::version>("version"),
    Field<&UserData::bindAccount>("bindAccount"),
    Field<&UserData::userName>("userName"),
    Field<&UserData::password>("password"),
    Field<&UserData::name>("name"),
    Field<&UserData::coin>("coin"),
    Field<&UserData::gem>("gem"),
    Field<&UserData::level>("level"),
    Field<&UserData::freeSpinLevel>("freeSpinLevel"),
    Field<&UserData::adSpinCount>("adSpinCount"),
    Field<&UserData::boxRewardLevel>("boxRewardLevel"),
    Field<&UserData::soldiers>("soldiers"),
    Field<&UserData::soldiersCard>("soldiersCard"),
    Field<&UserData::sfxVolume>("sfxVolume"),
    Field<&UserData::musicVolume>("musicVolume"),
    Field<&UserData::language>("language"),
    Field<&UserData::chouBingCount>("chouBingCount"),
    Field<&UserData::rankScore>("rankScore"),
    Field<&UserData::levelBoxGoldCount>("levelBoxGoldCount"),
    Field<&UserData::levelBoxGoldOpenTime>("levelBoxGoldOpenTime"),
    Field<&UserData::doubleCoinCount>("doubleCoinCount"),
    Field<&UserData::doubleCoinRemain>("doubleCoinRemain"),
    Field<&UserData::lastPlayTime>("lastPlayTime"),
    Field<&UserData::topPVPRankLevel>("topPVPRankLevel"),
    Field<&UserData::day>("day"),
    Field<&UserData::adCoinCount>("adCoinCount"),
    Field<&UserData::daily1Count>("daily1Count"),
    Field<&UserData::daily2Count>("daily2Count"),
    Field<&UserData::daily3Count>("daily3Count"),
    Field<&UserData::gembuytroopsLevel4Count>("gembuytroopsLevel4Count"),
    Field<&UserData::gembuytroopsEliteLevel4Count>("gembuytroopsEliteLevel4Count"),
    Field<&UserData::gembuytroopsHeroLevel4Count>("gembuytroopsHeroLevel4Count"),
    Field<&UserData::autoMergeEndTime>("autoMergeEndTime"),
    Field<&UserData::barracksUpperLimit>("barracksUpperLimit"),
    Field<&UserData::dollar>("dollar"),
    Field<&UserData::shouChong>("shouChong"),
    Field<&UserData::vip>("vip"),
    Field<&UserData::pvpTips>("pvpTips"),
    Field<&UserData::boss1Tips>("boss1Tips"),
    Field<&UserData::boss2Tips>("boss2Tips"),
    Field<&UserData::boss3Tips>("boss3Tips"),
    Field<&UserData::xianGouStartDay>("xianGouStartDay"),
    Field<&UserData::buyXianGouDay>("buyXianGouDay"),
    Field<&UserData::vipExpireTime>("vipExpireTime"),
    Field<&UserData::ghostHelpExpireTime>("ghostHelpExpireTime"),
    Field<&UserData::cnLoginID>("cnLoginID"),
    Field<&UserData::cnLoginType>("cnLoginType"),
    Field<&UserData::cnLoginName>("cnLoginName"),
    Field<&UserData::cnLoginIcon>("cnLoginIcon"),
    Field<&UserData::boss1Count>("boss1Count"),
    Field<&UserData::boss2Count>("boss2Count"),
    Field<&UserData::boss3Count>("boss3Count"),
    Field<&UserData::freeSpinCount>("freeSpinCount"),
    Field<&UserData::passCheckLevel>("passCheckLevel"),
    Field<&UserData::passCheckVIPExpireTime>("passCheckVIPExpireTime"),
    Field<&UserData::LuckyCount>("LuckyCount"),
    Field<&UserData::isVoluntarily>("isVoluntarily"),
    Field<&UserData::signinIndex>("signinIndex"),
    Field<&UserData::signinGetTimestamp>("signinGetTimestamp"),
    Field<&UserData::signinAdvertisingCheck>("signinAdvertisingCheck"),
    Field<&UserData::signinGetSaveTimetamp>("signinGetSaveTimetamp"),
    Field<&UserData::isUpdateCurrSigninSaveTime>("isUpdateCurrSigninSaveTime"),
    Field<&UserData::trialLevel>("TrialLevel"),
    Field<&UserData::everydayChallengeNumber>("EverydayChallengeNumber"),
    Field<&UserData::deliveredOrders>("deliveredOrders"),
    Field<&UserData::rankScoreUnreported>("rankScoreUnreported"),
};

} // namespace

std::span<const SaveField> SaveFields()
{
    return kSaveFields;
}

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
    if (!GetSaveField(key).set(service.GetUserData(), text))
        throw Error("\"{}\" is no value for the save's key \"{}\"", text, key);
    service.AdoptLoadedValues();
    service.Save(false);
}

} // namespace fc
