/*
 * Turns simple solids into flat-shaded triangles, gathered in `m_mesh` until `Build` takes them.
 * `Cylinder`, `Sphere` and `Ring` only write a profile for `Lathe`, `Box` is a scaled `Cylinder`,
 * and their faces end in `Polygon`, as those of `Wedge` do. `Polygon` applies the current
 * `transform` and `color`, so both must be set before a shape is added. `Append` bypasses it and
 * copies the vertices of a finished mesh.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace fc {
namespace {

/// Corner `index` of a regular polygon, counted anticlockwise as seen from above.
Vec3 RimPoint(const Vec2& rim, int index, int sides)
{
    // The half step turns a flat side toward -z: with 4 sides, corners 3 and 0 lie at 315 and 45
    // degrees. The modulo makes corner `sides` equal corner 0 exactly, so the seam closes.
    const float angle = 2.0f * kPi * (static_cast<float>(index % sides) + 0.5f) / static_cast<float>(sides);
    return {rim.x * std::sin(angle), rim.y, -rim.x * std::cos(angle)};
}

bool Mirrors(const Mat4& transform)
{
    return glm::determinant(glm::mat3(transform)) < 0.0f;
}

} // namespace

Rgba8 ToRgba8(const Color& color)
{
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color ToColor(Rgba8 color)
{
    return Color(color.r, color.g, color.b, color.a) / 255.0f;
}

void MeshBuilder::Polygon(std::span<const Vec3> corners)
{
    std::vector<Vec3> points;
    for (const Vec3& corner : corners)
        points.emplace_back(transform * Vec4(corner, 1.0f));
    // A mirroring transform reverses the winding, so the corners are turned back before the normal
    // is taken from them.
    if (Mirrors(transform))
        std::ranges::reverse(points);

    // Summing over the whole fan gives a normal even when its first triangle has no area. A zero
    // sum, as from coinciding corners or fewer than three, adds nothing to the mesh.
    Vec3 normal(0.0f);
    for (std::size_t i = 2; i < points.size(); ++i)
        normal += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
    if (glm::length(normal) == 0.0f)
        return;

    const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
    for (const Vec3& point : points)
        m_mesh.vertices.push_back({point, glm::normalize(normal), ToRgba8(color)});
    for (std::uint32_t i = 2; i < points.size(); ++i)
        m_mesh.indices.insert(m_mesh.indices.end(), {first, first + i - 1, first + i});
}

void MeshBuilder::Box(const Vec3& size)
{
    const Mat4 outer = transform;
    // The prism's corners lie at 0.7071 * sin(45 degrees) = 0.5, which makes it a unit cube.
    // Multiplied on the right, the scale acts before the caller's transform, which is put back
    // afterwards.
    transform *= Mat4(glm::mat3(size.x, 0, 0, 0, size.y, 0, 0, 0, size.z));
    const float halfDiagonal = std::sqrt(0.5f);
    Cylinder(halfDiagonal, halfDiagonal, 1.0f, 4);
    transform = outer;
}

void MeshBuilder::Wedge(const Vec3& size)
{
    const Vec3 half = size * 0.5f;
    const Vec3 nearLeft(-half.x, -half.y, -half.z), nearRight(half.x, -half.y, -half.z);
    const Vec3 farLeft(-half.x, -half.y, half.z), farRight(half.x, -half.y, half.z);
    const Vec3 nearTop(0.0f, half.y, -half.z), farTop(0.0f, half.y, half.z);
    Polygon({nearLeft, nearTop, nearRight});
    Polygon({farRight, farTop, farLeft});
    Polygon({farLeft, farTop, nearTop, nearLeft});
    Polygon({nearRight, nearTop, farTop, farRight});
    Polygon({nearLeft, nearRight, farRight, farLeft});
}

void MeshBuilder::Lathe(std::span<const Vec2> profile, int sides)
{
    for (std::size_t step = 1; step < profile.size(); ++step) {
        const Vec2 low = profile[step - 1];
        const Vec2 high = profile[step];
        // A level step that touches the axis is one flat disc, facing up if the profile ends there
        // and down if it starts there.
        if (low.y == high.y && (low.x == 0.0f || high.x == 0.0f)) {
            Cap(low.x == 0.0f ? high : low, sides, high.x == 0.0f);
            continue;
        }
        for (int side = 0; side < sides; ++side) {
            // At radius 0 both rim points coincide, so one is left out and the quad becomes a
            // triangle.
            std::vector corners{RimPoint(low, side, sides), RimPoint(high, side, sides)};
            if (high.x != 0.0f)
                corners.push_back(RimPoint(high, side + 1, sides));
            if (low.x != 0.0f)
                corners.push_back(RimPoint(low, side + 1, sides));
            Polygon(corners);
        }
    }
}

void MeshBuilder::Cylinder(float bottomRadius, float topRadius, float height, int sides)
{
    const float half = height * 0.5f;
    // For a cone the last step has radius 0 at both ends; its cap has no area and `Polygon` drops
    // it.
    Lathe(std::array{Vec2(0.0f, -half), Vec2(bottomRadius, -half), Vec2(topRadius, half), Vec2(0.0f, half)},
          sides);
}

void MeshBuilder::Sphere(float radius, int sides, int rings)
{
    // The poles are written as exact zeros because `Lathe` compares with 0, which a computed sine
    // of pi misses.
    std::vector profile{Vec2(0.0f, -radius)};
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    profile.emplace_back(0.0f, radius);
    Lathe(profile, sides);
}

void MeshBuilder::Ring(float innerRadius, float outerRadius, int sides)
{
    Lathe(std::array{Vec2(outerRadius, 0.0f), Vec2(innerRadius, 0.0f)}, sides);
}

void MeshBuilder::Append(const Mesh& mesh)
{
    const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const MeshVertex& vertex : mesh.vertices)
        m_mesh.vertices.push_back({Vec3(transform * Vec4(vertex.position, 1.0f)),
                                   glm::normalize(normalTransform * vertex.normal),
                                   ToRgba8(ToColor(vertex.color) * color), vertex.uv});

    const std::size_t firstIndex = m_mesh.indices.size();
    for (const std::uint32_t index : mesh.indices)
        m_mesh.indices.push_back(first + index);
    // Under a mirroring transform (0, 1, 2) becomes (0, 2, 1), so front faces still wind
    // clockwise.
    if (Mirrors(transform))
        for (std::size_t i = firstIndex; i < m_mesh.indices.size(); i += 3)
            std::swap(m_mesh.indices[i + 1], m_mesh.indices[i + 2]);
}

// `transform` and `color` keep their values for the next mesh.
Mesh MeshBuilder::Build()
{
    return std::exchange(m_mesh, {});
}

void MeshBuilder::Cap(const Vec2& rim, int sides, bool facesUp)
{
    std::vector<Vec3> corners;
    // Facing up, 4 sides give corners 4, 3, 2, 1, where 4 wraps to 0: clockwise from above.
    for (int side = 0; side < sides; ++side)
        corners.push_back(RimPoint(rim, facesUp ? sides - side : side, sides));
    Polygon(corners);
}

} // namespace fc
