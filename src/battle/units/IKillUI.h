#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneSingleton.h"

#include <string>
#include <string_view>

namespace fc {

/// The pop-ups that rise over the fight. The battle only asks for them; the interface shows them.
/// There is no `instance` while no interface is up.
class IKillUI : public SceneSingleton<IKillUI> {
public:
    IKillUI() : SceneSingleton(this) {}
    virtual ~IKillUI() = default;

    /// A soldier of the player's side (`local`) or of the enemy's fell at `pos`.
    virtual void NewKill(bool local, Vec3 pos) = 0;
    /// A note in place of the coins. `textKey` is a key of the localisation table.
    virtual void NewKill(bool local, Vec3 pos, std::string_view textKey, Color color) = 0;

    /// What a fallen enemy pays, as shown: "+12".
    std::string killRemoteText;
};

} // namespace fc
