/*
 * Decides which day is due and carries out its claim, keeping the claim record in the user data
 * service and only the moment of judgement here. GetSaveTime must run before any question about
 * days, because IsPassDaySignin judges by that moment and the others build on it. OnGet either
 * claims at once or publishes a request for a video, in which case OnVideoWatched makes the claim;
 * both ways end in Claim.
 */
#include "home/signin/SignInPanelViewModel.h"

#include "core/analytics/ThirdPartSDK.h"
#include "core/messages/PlatformMessages.h"
#include "core/services/IGameDataService.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "core/tips/GetSoldierTips.h"
#include "engine/base/Log.h"

namespace fc {
namespace {

constexpr int kLastDay = 6;

struct ClaimEvents {
    const char* direct;
    const char* afterVideo;
};

// Ordered by award id, from 1 to 7, so a new row belongs at the end.
constexpr ClaimEvents kClaimEvents[]{
    {ThirdPartSDK::OneSignIn, ThirdPartSDK::OneAdvertisingSignIn},
    {ThirdPartSDK::TwoSignIn, ThirdPartSDK::TwoAdvertisingSignIn},
    {ThirdPartSDK::TherrSignIn, ThirdPartSDK::TherrAdvertisingSignIn},
    {ThirdPartSDK::FourSignIn, ThirdPartSDK::FourAdvertisingSignIn},
    {ThirdPartSDK::FiveSignIn, ThirdPartSDK::FiveAdvertisingSignIn},
    {ThirdPartSDK::SixSignIn, ThirdPartSDK::SixAdvertisingSignIn},
    {ThirdPartSDK::SevenSignIn, ThirdPartSDK::SevenAdvertisingSignIn},
};

} // namespace

SignInPanelViewModel::SignInPanelViewModel(IUserDataService& userDataService,
                                           IGameDataService& gameDataService,
                                           IThirdPartSDKService& thirdPartSDKService)
    : m_userDataService(userDataService), m_gameDataService(gameDataService),
      m_thirdPartSDKService(thirdPartSDKService)
{
}

bool SignInPanelViewModel::DetectionTimeLegality() const
{
    if (!m_userDataService.GetIsUpdateCurrSigninSaveTime()) {
        GetSoldierTips::Announce("SignIn.GettingTimeInformation");
        return false;
    }
    if (m_userDataService.IsDeviceClockAhead()) {
        GetSoldierTips::Announce("SignIn.TimingError");
        return false;
    }
    return true;
}

void SignInPanelViewModel::GetSaveTime()
{
    m_saveTime = m_userDataService.GetCurrTimestamp();
}

bool SignInPanelViewModel::IsPassDaySignin() const
{
    return m_userDataService.IsPassDaySignin(m_saveTime);
}

// With an index of 2 on a new day, days 0 to 2 are PastDue, day 3 is Select and the rest are
// Future. When the day is not new, day 3 is Future as well.
SigninItemType SignInPanelViewModel::GetItemType(int day) const
{
    const bool newDay = IsPassDaySignin();
    // The reset has to precede the comparison below: an index of 6 becomes -1, so that day 0 is
    // Select and no cell shows the old cycle's claims. Although the method is const, it writes to
    // the user data here.
    if (newDay && m_userDataService.GetSigninIndex() >= kLastDay)
        m_userDataService.SetSigninIndex(-1);

    if (day <= m_userDataService.GetSigninIndex())
        return SigninItemType::PastDue;
    return newDay && day == NextDay() ? SigninItemType::Select : SigninItemType::Future;
}

int SignInPanelViewModel::GetSelectIndex() const
{
    // No day of a cycle just begun is claimed, and the clock may have been put back since it began.
    return IsPassDaySignin() ? NextDay() : std::clamp(m_userDataService.GetSigninIndex(), 0, kLastDay);
}

int SignInPanelViewModel::NextDay() const
{
    const int claimed = m_userDataService.GetSigninIndex();
    // An index of 3 gives 4, while -1 and 6 both give 0, so the answer is the same whether or not
    // GetItemType has already begun the next cycle.
    return claimed >= 0 && claimed < kLastDay ? claimed + 1 : 0;
}

bool SignInPanelViewModel::GetToggleType() const
{
    return m_userDataService.GetSigninAdvertisingCheck();
}

const SignInDataConfig& SignInPanelViewModel::GetSignInDataConfig() const
{
    return m_gameDataService.GetSignInDataConfig();
}

void SignInPanelViewModel::OnGet() const
{
    Log::Debug("是否观看广告：{}", GetToggleType());
    const SignInData& award = GetSignInDataConfig().list.at(GetSelectIndex());
    // A VIP who left the toggle on still lands here, and the claim is reported as a direct one.
    if (!GetToggleType() || award.multiple < 2 || m_userDataService.GetVIP())
        return Claim(award, false);
    // Nothing is claimed yet; OnVideoWatched looks the day up afresh and claims it.
    MessageHub::Publish(ShowRewardAD{{this}, ADType::SigninPane, 0, 0, ThirdPartSDK::autoMerge});
}

void SignInPanelViewModel::OnVideoWatched() const
{
    Claim(GetSignInDataConfig().list.at(NextDay()), true);
}

void SignInPanelViewModel::Claim(const SignInData& award, bool afterVideo) const
{
    // The save may refuse, and a refusal is not reported as a claim.
    const std::int64_t lastClaim = m_userDataService.GetSigninGetTimestamp();
    // The old timestamp has to be read before this call, as a change in it is the only sign here
    // that the claim went through.
    m_userDataService.GetSigninAward(award);
    if (m_userDataService.GetSigninGetTimestamp() != lastClaim)
        BuriedPoint(award.id, afterVideo);
}

void SignInPanelViewModel::BuriedPoint(int id, bool afterVideo) const
{
    // An id of 1 picks row 0 and an id of 7 row 6; any other goes unreported, though its claim
    // stands.
    if (id < 1 || id > std::ssize(kClaimEvents))
        return;
    const ClaimEvents& events = kClaimEvents[id - 1];
    m_thirdPartSDKService.BuriedPointEvent(afterVideo ? events.afterVideo : events.direct);
}

void SignInPanelViewModel::OnNoBtn() const
{
    GetSoldierTips::Announce("SignIn.GetBtnTip");
}

void SignInPanelViewModel::OnItem(int day) const
{
    // A tap on the due day does nothing, since claiming goes through OnGet.
    switch (GetItemType(day)) {
    case SigninItemType::PastDue: return GetSoldierTips::Announce("SignIn.OnStaleDatedItem");
    case SigninItemType::Future: return OnNoBtn();
    case SigninItemType::Select: return;
    }
}

void SignInPanelViewModel::OnToggle(bool isSelect) const
{
    m_userDataService.SetSigninAdvertisingCheck(isSelect);
}

void SignInPanelViewModel::UpdateCurrSigninSaveTime() const
{
    Log::Debug("更新当天的服务器时间戳");
    m_userDataService.SetCurrSigninSaveTime(m_userDataService.GetServerTime());
    m_userDataService.SetIsUpdateCurrSigninSaveTime(m_userDataService.GetIsUpdateCurrSigninSaveTime());
    Log::Debug("更新当天的服务器时间戳完毕");
}

} // namespace fc
