/*
 * Adds the catalogue row's `gold` to the saved barracks limit and returns the setter's `Landing`.
 */
#include "core/services/BarracksCapacity.h"

#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"

namespace fc {

Landing EnlargeBarracks(IUserDataService& userDataService, const IThirdPartSDKService& thirdPartSDKService)
{
    // Here `gold` counts barracks places, not coins.
    const int step = thirdPartSDKService.GetInternalPayValue(InternalPayType::barracksUnlockCofig).gold;
    return userDataService.SetBarracksUpperLimit(userDataService.GetBarracksUpperLimit() + step);
}

} // namespace fc
