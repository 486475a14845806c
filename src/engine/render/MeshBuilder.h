#pragma once

#include "engine/render/Mesh.h"

#include <span>

namespace fc {

/// Gathers flat-shaded primitives into one mesh. Solids are centred on the origin with their axis along y;
/// round ones turn a flat side, not an edge, toward -z.
class MeshBuilder {
public:
    /// These two apply to everything added afterwards.
    Mat4 transform{1.0f};
    Color color{1.0f};

    /// A flat convex face, its corners clockwise as seen from outside.
    void Polygon(std::span<const Vec3> corners);
    void Polygon(std::initializer_list<Vec3> corners) { Polygon(std::span(corners.begin(), corners.size())); }

    void Box(const Vec3& size);

    /// A gabled roof: a box whose top has shrunk to a ridge along z.
    void Wedge(const Vec3& size);

    /// Turns a profile of (radius, height) points about the y axis. The profile runs upward on the outside;
    /// start or end it at radius 0 to close that end.
    void Lathe(std::span<const Vec2> profile, int sides);

    /// A closed prism, or with unequal radii a cut cone.
    void Cylinder(float bottomRadius, float topRadius, float height, int sides);
    void Cone(float radius, float height, int sides) { Cylinder(radius, 0.0f, height, sides); }
    void Sphere(float radius, int sides, int rings);

    /// Flat and facing up; a disc when the inner radius is 0.
    void Ring(float innerRadius, float outerRadius, int sides);

    /// Adds another mesh under `transform`, its colours multiplied by `color`.
    void Append(const Mesh& mesh);

    const Mesh& Peek() const { return m_mesh; }

    /// Hands over what has been gathered and starts afresh.
    Mesh Build();

private:
    void Cap(const Vec2& rim, int sides, bool facesUp);

    Mesh m_mesh;
};

Rgba8 ToRgba8(const Color& color);
Color ToColor(Rgba8 color);

} // namespace fc
