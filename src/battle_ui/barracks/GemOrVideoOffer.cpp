/*
 * Sets the gem price, its colour and the free button in one go; a later change of gems or video
 * needs another call.
 */
#include "battle_ui/barracks/GemOrVideoOffer.h"

#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"

namespace fc {

void GemOrVideoOffer::Show(int gemPrice)
{
    IUserDataService& userDataService = Service<IUserDataService>();
    // Exactly enough counts: 50 gems pay for a price of 50.
    const bool affordable = userDataService.GetUserData().gem.Get() >= gemPrice;
    Text& price = Find<Text>("jewelBtnText");
    price.SetNumber(gemPrice);
    price.color = affordable ? kWhite : Authored<Color>("shortOfGemsColor");

    Find("freeButton").SetActive(Service<IThirdPartSDKService>().HasRewardedVideo());
}

} // namespace fc
