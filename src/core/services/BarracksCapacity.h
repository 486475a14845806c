#pragma once

#include "core/save/Landing.h"

namespace fc {

class IThirdPartSDKService;
class IUserDataService;

/// Raises the barracks' limit by the catalogue's step. Whoever calls it has been paid, in gems or by a video.
/// The room shows once it has landed.
Landing EnlargeBarracks(IUserDataService& userDataService, const IThirdPartSDKService& thirdPartSDKService);

} // namespace fc
