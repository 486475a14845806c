/*
 * Starts a period of automatic merging once gems are paid or for a VIP, and otherwise asks for a
 * video. Both direct ways go through ChangeEndTime, which saves the new end and then publishes the
 * message that carries its landing.
 */
#include "battle_ui/barracks/AutoMergePanelViewModel.h"

#include "core/analytics/ThirdPartSDK.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/PlatformMessages.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "core/services/Payment.h"

namespace fc {

// In this configuration `gold` holds the price in gems and `gem` the seconds of the period.
AutoMergePanelViewModel::AutoMergePanelViewModel(IUserDataService& userDataService,
                                                 InternalPayValue internalPayValue,
                                                 IThirdPartSDKService& thirdPartSDKService)
    : m_userDataService(userDataService), m_configData(std::move(internalPayValue)),
      m_thirdPartSDKService(thirdPartSDKService)
{
}

void AutoMergePanelViewModel::OnJewelBtn() const
{
    if (!PayGems(m_userDataService, m_thirdPartSDKService, GemPrice()))
        return;
    ChangeEndTime();
    m_thirdPartSDKService.BuriedPointEvent(ThirdPartSDK::gemAutoMergedEvent);
}

void AutoMergePanelViewModel::AdvertisingBtn() const
{
    if (m_userDataService.GetVIP())
        ChangeEndTime();
    else
        MessageHub::Publish(ShowRewardAD{{this}, ADType::AutoMerge, 0, 0, ThirdPartSDK::autoMerge});
}

// The end counts from now and not from the old end: at 1000 with a period of 60 it becomes 1060,
// even if 1050 was already set.
void AutoMergePanelViewModel::ChangeEndTime() const
{
    OnAutoMergePanelAdvertisingBtn(
        m_userDataService.SetAutoMergeEndTime(m_userDataService.GetCurrTimestamp() + PeriodSeconds()));
}

void AutoMergePanelViewModel::OnAutoMergePanelAdvertisingBtn(Landing paid) const
{
    MessageHub::Publish(AutoMergePanelAdvertising{{this}, std::move(paid)});
}

} // namespace fc
