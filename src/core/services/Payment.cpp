/*
 * Decides whether a gem price can be paid, and publishes the charge as a message instead of
 * changing the balance itself.
 */
#include "core/services/Payment.h"

#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"

namespace fc {

bool PayGems(IUserDataService& userDataService, const IThirdPartSDKService& thirdPartSDKService, int price)
{
    // Comes before the balance check, so this refusal opens no dialog.
    if (userDataService.HoldsSpending())
        return false;
    // An exact balance is enough: 50 gems pay a price of 50.
    if (userDataService.GetUserData().gem.Get() >= price) {
        MessageHub::Publish(ModifierUserResMSG{{}, 0, price, true});
        return true;
    }
    if (thirdPartSDKService.HaveInternalPay())
        MessageHub::Publish(ShowResourceWarningDialogMessage{{}, true, false});
    return false;
}

} // namespace fc
