#pragma once

#include "core/services/IUserDataService.h"
#include "core/widgets/BoxFlight.h"

namespace fc {

/// A badge of the start screen into which a bought entitlement flies, from the middle of the screen.
class EntitlementBox : public BoxFlight {
public:
    using BoxFlight::BoxFlight;

protected:
    /// Ends with the landing.
    Routine Celebrate();

    IUserDataService& m_userDataService = Service<IUserDataService>();
};

} // namespace fc
