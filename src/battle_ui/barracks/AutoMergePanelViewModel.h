#pragma once

#include "core/save/Landing.h"
#include "core/types/ShopTypes.h"

namespace fc {

class IThirdPartSDKService;
class IUserDataService;

/// Sells a period of automatic merging.
class AutoMergePanelViewModel {
public:
    AutoMergePanelViewModel(IUserDataService& userDataService, InternalPayValue internalPayValue,
                            IThirdPartSDKService& thirdPartSDKService);

    int GemPrice() const { return m_configData.gold; }
    int PeriodSeconds() const { return m_configData.gem; }

    void OnJewelBtn() const;

    /// Asks for the video; a VIP gets the period without one.
    void AdvertisingBtn() const;

    /// Starts a period now, in place of any that is running, and has the army merged once it has landed.
    void ChangeEndTime() const;

private:
    void OnAutoMergePanelAdvertisingBtn(Landing paid) const;

    IUserDataService& m_userDataService;
    InternalPayValue m_configData;
    IThirdPartSDKService& m_thirdPartSDKService;
};

} // namespace fc
