#pragma once

#include "engine/mvvm/Property.h"

namespace fc {

/// Coins or gems as a counter shows them: what has landed on the disk, less what is still to fly in.
struct ShownAmount {
    Property<int> value;
    /// A price or a gain that has not landed yet: the counter shows the amount before it, as under way.
    Property<bool> underWay;
};

struct ShownPurse {
    ShownAmount coin;
    ShownAmount gem;
};

} // namespace fc
