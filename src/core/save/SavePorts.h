#pragma once

#include "core/types/SoldierType.h"
#include "engine/base/Math.h"
#include "engine/storage/Keyring.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace fc {

struct UserData;

/// What the save needs from the layers that it cannot see. The defaults are those of a device that is
/// offline.
struct SavePorts {
    /// Pushes the cloud copy. It is given a passing copy of the record as the disk holds it: the last write
    /// that landed, with the goods owed then counted in.
    std::function<void(UserData&)> saveNetData = [](UserData&) {};

    /// The web clock's present time in Unix seconds (UTC); 0 until it has answered.
    std::function<std::int64_t()> webClockTime = [] { return 0; };
    std::function<bool()> webClockSucceeded = [] { return false; };
    std::function<void()> refreshWebClock = [] {};

    std::function<std::string()> countryCode = [] { return ""; };
    /// Without one, the password goes to a file that only the owner can read.
    std::shared_ptr<IKeyring> keyring;

    /// Whether a kept wheel's text is a wheel that a spin could have made. One that is not is damage.
    std::function<bool(std::string_view)> readsAsWheel = [](std::string_view) { return true; };

    /// The quality of a type's card frame, which orders the barracks.
    std::function<int(SoldierType)> soldierQuality = GradeOf;
    /// Where the double-coin cards of a sign-in fly from.
    std::function<Vec3()> signinCardStartPos = [] { return Vec3{}; };
};

} // namespace fc
