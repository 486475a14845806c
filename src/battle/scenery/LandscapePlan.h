#pragma once

#include "engine/base/Assets.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace fc {

/// What stands where on the battlefield, as authored in assets/scenery. Points and rectangles on
/// the ground are in (x, z).
struct LandscapePlan {
    /// What a prop does to its surroundings.
    enum class Footing {
        Flat,     ///< Painted on the meadow, unlit and under the tracks.
        Growing,  ///< The same, but kept off the tracks. The board and the soldiers cover it.
        Solid,    ///< Lit, and hides what is behind it.
        Shadowed, ///< Solid, and casts a shadow.
    };

    struct Meadow {
        Rect area;
        float facet = 0.0f;
        std::vector<Color> shades;
    };

    struct Stroke {
        float width = 0.0f;
        float ragged = 0.0f;
        Color color{1.0f};
    };

    /// Tracks or streams: each stroke is painted along all the lines before the next, so junctions join up.
    struct Network {
        std::vector<std::vector<Vec2>> lines;
        std::vector<Stroke> strokes;
    };

    struct Landmark {
        std::shared_ptr<const Mesh> prop;
        Mat4 placement{1.0f};
        Footing footing = Footing::Shadowed;
        float clearing = 0.0f; ///< Nothing is scattered within this radius.
    };

    /// Props strewn over areas, about one every `spacing`, in clumps that take up `cover` of the ground.
    struct Scatter {
        std::vector<std::shared_ptr<const Mesh>> props;
        std::vector<Rect> areas;
        float spacing = 0.0f;
        float cover = 1.0f;
        Vec2 scale{1.0f};
        Footing footing = Footing::Shadowed;
    };

    static LandscapePlan Load(const Assets& assets);

    Meadow meadow;
    Color sky{0.0f};
    Color shadow{0.0f};
    std::vector<Rect> arenas; ///< Where armies go: nothing that casts a shadow is scattered there.
    std::vector<Network> networks;
    std::vector<Landmark> landmarks;
    std::vector<Scatter> scatters;
};

} // namespace fc
