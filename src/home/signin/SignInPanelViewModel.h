#pragma once

#include "core/data/SignInData.h"

#include <cstdint>

namespace fc {

class IGameDataService;
class IThirdPartSDKService;
class IUserDataService;

/// The state of a day's cell.
enum class SigninItemType {
    PastDue, ///< claimed
    Select,  ///< can be claimed now
    Future,
};

/// Which day of the seven is due, and the two ways of claiming it. Days are counted from 0.
class SignInPanelViewModel {
public:
    SignInPanelViewModel(IUserDataService& userDataService, IGameDataService& gameDataService,
                         IThirdPartSDKService& thirdPartSDKService);

    /// False, with a tip that says why, unless the web clock vouches for the device's.
    bool DetectionTimeLegality() const;

    /// Fixes the moment by which the panel judges until it is opened again.
    void GetSaveTime();
    bool IsPassDaySignin() const;

    /// Asked on the day after the seventh claim, it also begins the next cycle.
    SigninItemType GetItemType(int day) const;

    /// The day that is due, or else the one claimed last.
    int GetSelectIndex() const;
    bool GetToggleType() const;
    const SignInDataConfig& GetSignInDataConfig() const;

    /// Claims the day, or asks for the video that multiplies it; a VIP needs none.
    void OnGet() const;
    void OnVideoWatched() const;
    void OnNoBtn() const;
    void OnItem(int day) const;
    void OnToggle(bool isSelect) const;

    /// Copies the web clock's state into the save.
    void UpdateCurrSigninSaveTime() const;

private:
    int NextDay() const;
    void Claim(const SignInData& award, bool afterVideo) const;
    void BuriedPoint(int id, bool afterVideo) const;

    IUserDataService& m_userDataService;
    IGameDataService& m_gameDataService;
    IThirdPartSDKService& m_thirdPartSDKService;
    std::int64_t m_saveTime = 0;
};

} // namespace fc
