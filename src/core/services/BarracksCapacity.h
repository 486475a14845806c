#pragma once

namespace fc {

class IThirdPartSDKService;
class IUserDataService;

/// Raises the barracks' limit by the catalogue's step. Whoever calls it has been paid, in gems or by a video.
void EnlargeBarracks(IUserDataService& userDataService, const IThirdPartSDKService& thirdPartSDKService);

} // namespace fc
