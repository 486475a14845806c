#pragma once

namespace fc {

class IThirdPartSDKService;
class IUserDataService;

/// Takes the gems and answers true. A player who has too few keeps them, and is shown the way to the shop
/// where there is one. Nothing is taken while the save holds spending.
[[nodiscard]] bool PayGems(IUserDataService& userDataService, const IThirdPartSDKService& thirdPartSDKService,
                           int price);

} // namespace fc
