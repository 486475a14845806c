#pragma once

#include "engine/base/Math.h"

#include <array>
#include <vector>

namespace fc {

/// How finely a soldier is built. The same model file gives all three.
enum class Detail {
    Crowd,    ///< About 150 triangles: armies seen from the battle camera.
    Close,    ///< Round heads and faces: a handful of soldiers near the camera.
    Showcase, ///< Smooth: portraits and the preview.
};

/// The surface of one primitive. (b - a) x (c - a) of each triangle points outward.
struct Shape {
    std::vector<Vec3> points;
    std::vector<std::array<int, 3>> triangles;
    /// Faces that meet at a sharper angle than this, in degrees, show an edge.
    float crease = 0.0f;
};

/// How a round primitive goes about its axis.
struct Sweep {
    int sides = 6;          ///< In a crowd; finer details add more.
    Vec2 arc{0.0f, 360.0f}; ///< Degrees from the front toward the right.
    bool curved = false;    ///< Finer details lay a curve through the rings.
    bool faceted = false;   ///< Keeps its number of sides and shows them, like a crystal.
};

/// A profile of (radius, height) pairs, from the bottom up, turned about the y axis.
Shape MakeLathe(const std::vector<Vec2>& profile, const Sweep& sweep, Detail detail);

/// The part of a unit sphere between two latitudes (-90 to 90), in `bands` bands in a crowd.
Shape MakeBall(Vec2 latitudes, int bands, const Sweep& sweep, Detail detail);

/// Rings of radius w along a path.
Shape MakeTube(const std::vector<Vec4>& path, const Sweep& sweep, Detail detail);

/// A box about the origin; its edges are rounded in the showcase.
Shape MakeBox(Vec3 size, Detail detail);

/// An anticlockwise outline in the xy plane, `thickness` thick at its rim and `bulge` more on either side at
/// the origin, from which all of the rim must be in sight. With neither it is a decal that faces +z.
Shape MakePlate(const std::vector<Vec2>& outline, float thickness, float bulge, bool curved, Detail detail);

/// Makes an open surface, such as a cape, visible from behind.
Shape WithBackFaces(Shape shape);

} // namespace fc
