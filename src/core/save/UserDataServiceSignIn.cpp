/*
 * Grants the daily sign-in award and decides when a new sign-in day has begun. Times are Unix
 * seconds, turned into day numbers before they are compared. A claim is refused when the device
 * clock has run into a later day than the web clock, or when the last claim was stamped on the
 * same day; otherwise it grants the award, stamps the claim, moves the index and publishes a
 * refresh.
 */
#include "core/save/UserDataService.h"

#include "core/data/SoldierTypeGenerator.h"
#include "core/messages/RewardMessages.h"
#include "core/tips/GetSoldierTips.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace fc {
namespace {

constexpr int kSigninDays = 7;
constexpr int kAwardVfxCount = 40;
constexpr std::int64_t kSecondsPerDay = 24 * 3600;
/// The last second of a sign-in day: 20:00 in UTC+8.
constexpr std::int64_t kDayEndUtc = 12 * 3600;
/// Two right clocks still differ a little, which must not matter when the day turns between them.
constexpr std::int64_t kClockToleranceSeconds = 300;

// The turning second itself still belongs to the ending day: 43200 gives day 0, 43201 gives day 1,
// and so does 129600.
std::int64_t SigninDayOf(std::int64_t unixSeconds)
{
    return unixSeconds / kSecondsPerDay + (unixSeconds % kSecondsPerDay > kDayEndUtc);
}

} // namespace

std::int64_t UserDataService::GetCurrTimestamp() const
{
    return m_engine.clock.UnixSeconds();
}

void UserDataService::UpdateCurrSigninSaveTime()
{
    // A failed refresh is logged and goes no further, so the caller carries on.
    try {
        ports.refreshWebClock();
    } catch (const std::exception& error) {
        Log::Error("The web clock could not be restarted: {}", error.what());
    }
}

void UserDataService::SetIsUpdateCurrSigninSaveTime(bool isUpdateCurrSigninSaveTime)
{
    Mark(m_userData.isUpdateCurrSigninSaveTime, isUpdateCurrSigninSaveTime);
}

bool UserDataService::IsPassDaySignin(std::int64_t oldsaveTime, std::int64_t saveLong) const
{
    return SigninDayOf(saveLong) > SigninDayOf(oldsaveTime);
}

bool UserDataService::IsPassDaySignin(std::int64_t saveLong) const
{
    return IsPassDaySignin(m_userData.signinGetTimestamp, saveLong);
}

// Being ahead matters only across the turn of a day: with the web clock at 43100, a device at
// 43450 counts as 43150, still day 0, while one at 43600 counts as 43300, day 1, and is ahead.
bool UserDataService::IsDeviceClockAhead() const
{
    return IsPassDaySignin(GetServerTime(), GetCurrTimestamp() - kClockToleranceSeconds);
}

void UserDataService::GetSigninAward(const SignInData& signInData)
{
    if (IsDeviceClockAhead()) {
        GetSoldierTips::Announce("SignIn.FailedToClaim");
        return;
    }
    if (!IsPassDaySignin(GetCurrTimestamp()))
        return;

    const int multiple = m_userData.signinAdvertisingCheck ? signInData.multiple : 1;
    GrantSigninAward(signInData.awardId, signInData.number * multiple);
    SetSigninGetTimestamp(GetCurrTimestamp());
    // The index climbs to 6 and then drops to -1, the value `ResetSignin` sets, from which the
    // next claim gives 0.
    SetSigninIndex(m_userData.signinIndex < kSigninDays - 1 ? m_userData.signinIndex + 1 : -1);
    MessageHub::Publish(SigninMessage{{this}, SigninMessageType::Refresh});
}

void UserDataService::GrantSigninAward(int awardId, int amount)
{
    // The same drawn list is shown and owed, so the ticket covers the very soldiers the message
    // presents, all at level 1.
    const auto showcase = [&](SoldierType (*draw)(Random&)) {
        SoldierDatas roles;
        for (int i = 0; i < amount; ++i)
            roles.push_back(MakeSoldierData(draw(m_engine.random), 1));
        MessageHub::Publish(GetRoleMessage{{this}, roles, Owe({.soldiers = roles})});
    };

    switch (awardId) {
    case SignInData::kCoinAward: return MessageHub::Publish(ResAddMessage{{this}, amount, 0, kAwardVfxCount});
    case SignInData::kGemAward: return MessageHub::Publish(ResAddMessage{{this}, 0, amount, kAwardVfxCount});
    case SignInData::kDoubleCoinAward:
        return MessageHub::Publish(AddCoinCardMessage{{this}, amount, ports.signinCardStartPos()});
    case SignInData::kSoldierAward: return showcase(SoldierTypeGenerator::RandomSoldier);
    case SignInData::kHeroAward: return showcase(SoldierTypeGenerator::RandomHero);
    default: return;
    }
}

} // namespace fc
