/*
 * Offers one step of extra barracks room. SetShowData loads the step and the price and fills in
 * the texts, and the two confirm buttons then use that stored value. Gems or VIP status enlarge
 * the barracks at once, while the video is only requested here.
 */
#include "battle_ui/barracks/BattlePocketMenuUnlockWindowView.h"

#include "battle_ui/barracks/GemOrVideoOffer.h"
#include "core/analytics/ThirdPartSDK.h"
#include "core/messages/PlatformMessages.h"
#include "core/services/BarracksCapacity.h"
#include "core/services/Payment.h"

namespace fc {

BattlePocketMenuUnlockWindowView::BattlePocketMenuUnlockWindowView(Node& node) : Window(node)
{
    Handle("OnConfirm", [this] { OnConfirm(); });
    Handle("OnConfirmAdvertising", [this] { OnConfirmAdvertising(); });
    Handle("OnClose", [this] { Dismiss(); });
}

void BattlePocketMenuUnlockWindowView::SetShowData(ShowViewType type)
{
    // For another type nothing is loaded, and without a stored value both confirm buttons merely
    // close the window.
    if (type != ShowViewType::BattlePocketMenuUnlockWindow)
        return;

    m_internalPayValue = m_thirdPartSDKService.GetInternalPayValue(InternalPayType::barracksUnlockCofig);
    const int step = m_internalPayValue->gold;
    const int limit = m_userDataService.GetBarracksUpperLimit();
    Find<Text>("desText").SetText(Format("{0}{1}", Localize("barracks.BarracksCapIncreased"), step));
    Find<Text>("limitNow").SetNumber(limit);
    // Widened before adding, so that a limit near the top of int cannot overflow. A limit of 50
    // and a step of 10 show 60.
    Find<Text>("limitNext").SetNumber(std::int64_t{limit} + step);
    Attach<GemOrVideoOffer>("offer").Show(m_internalPayValue->gem);
}

void BattlePocketMenuUnlockWindowView::OnConfirm()
{
    // The window closes first, so it is gone even when the payment fails. Enlarging and the
    // analytics event come only after PayGems has succeeded.
    Dismiss();
    if (!m_internalPayValue || !PayGems(m_userDataService, m_thirdPartSDKService, m_internalPayValue->gem))
        return;
    EnlargeBarracks(m_userDataService, m_thirdPartSDKService);
    m_thirdPartSDKService.BuriedPointEvent(ThirdPartSDK::gemUnlockBarracksEvent);
}

void BattlePocketMenuUnlockWindowView::OnConfirmAdvertising()
{
    Dismiss();
    if (!m_internalPayValue)
        return;
    if (m_userDataService.GetVIP())
        EnlargeBarracks(m_userDataService, m_thirdPartSDKService);
    else
        MessageHub::Publish(ShowRewardAD{{this}, ADType::BarracksUnlock, 0, 0, ThirdPartSDK::autoMerge});
}

} // namespace fc
