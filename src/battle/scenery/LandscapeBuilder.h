#pragma once

#include "battle/scenery/LandscapePlan.h"

namespace fc {

/// A bit of the landscape in world space, small enough to be left out when no camera sees it.
struct LandscapePiece {
    Mesh mesh;
    Vec3 boxMin{0.0f};
    Vec3 boxMax{0.0f};
};

struct LandscapePieces {
    std::vector<LandscapePiece> ground; ///< Flat, each painted over those before it.
    std::vector<LandscapePiece> shadows;
    std::vector<LandscapePiece> props;
};

/// The same plan always gives the same landscape.
LandscapePieces BuildLandscape(const LandscapePlan& plan);

} // namespace fc
