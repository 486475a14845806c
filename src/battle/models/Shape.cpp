/*
 * Builds the triangle shapes that models are made of, finer or coarser by detail. Lathes, balls
 * and tubes are first reduced to a row of rings, which JoinRings connects, while boxes and plates
 * lay out their points directly. Faces share their points and no normals are stored: the winding,
 * counter-clockwise seen from outside, gives the direction of a face, and `crease` the angle up to
 * which neighbouring faces are shaded as one.
 */
#include "battle/models/Shape.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <cmath>

namespace fc {
namespace {

struct Fineness {
    float sides;    ///< Factor on a sweep's sides.
    int curveSteps; ///< Pieces that one stretch of a curve is cut into.
    float crease;   ///< Of round shapes. A crowd shows no edges, so that its vertices are shared.
};

// Indexed by Detail, from crowd to showcase. A sweep of 8 sides gets 8, 14 or 27 of them.
constexpr std::array kFineness{Fineness{1.0f, 1, 180.0f}, Fineness{1.7f, 2, 75.0f}, Fineness{3.4f, 4, 48.0f}};
constexpr float kHardCrease = 12.0f;
// Narrower rings shrink to a single point. The cosine of 90 degrees is not exactly zero in
// floating point, so the pole of a ball needs this margin.
constexpr float kPointRadius = 1e-4f;

const Fineness& FinenessOf(Detail detail)
{
    return kFineness[static_cast<size_t>(detail)];
}

template <typename Point>
std::vector<Point> CurveThrough(const std::vector<Point>& points, Detail detail, bool closed)
{
    const int count = static_cast<int>(points.size());
    const int steps = FinenessOf(detail).curveSteps;
    // Beyond the ends, a closed curve wraps round and an open one repeats its last point.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };

    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The curve passes through the given points, as each stretch starts on one. Four
            // points at four steps give 16 points when closed, and 13 when open with the last one
            // added below.
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
        }
    }
    if (!closed)
        curve.push_back(points.back());
    return curve;
}

/// A circle in the plane of two unit vectors.
struct Ring {
    Vec3 centre;
    float radius;
    // With these defaults the ring lies flat around the y axis; angle 0 points along `front` and a
    // quarter turn along `right`.
    Vec3 right{1.0f, 0.0f, 0.0f};
    Vec3 front{0.0f, 0.0f, 1.0f};
};

Shape JoinRings(const std::vector<Ring>& rings, const Sweep& sweep, Detail detail)
{
    // A faceted shape keeps the number of sides it was given at every detail.
    const float factor = sweep.faceted ? 1.0f : FinenessOf(detail).sides;
    const int sides = static_cast<int>(std::lround(static_cast<float>(sweep.sides) * factor));
    const bool closed = sweep.arc.y - sweep.arc.x >= 360.0f;
    // An open arc needs one column more, because its last side does not end where the first
    // begins.
    const int columns = closed ? sides : sides + 1;
    const float step = glm::radians(sweep.arc.y - sweep.arc.x) / static_cast<float>(sides);
    // A closed ring turns a flat side to the front, where a face can be painted.
    const float start = glm::radians(sweep.arc.x) + (closed ? step / 2.0f : 0.0f);
    // Few sides would look thinner than the circle they stand for.
    const float swell = sweep.faceted ? 1.0f : 1.0f / std::sqrt(std::cos(step / 2.0f));

    Shape shape{
        .points = {}, .triangles = {}, .crease = sweep.faceted ? kHardCrease : FinenessOf(detail).crease};
    std::vector<int> firstPoints;
    for (const Ring& ring : rings) {
        firstPoints.push_back(static_cast<int>(shape.points.size()));
        for (int column = 0; column < (ring.radius < kPointRadius ? 1 : columns); ++column) {
            const float angle = start + step * static_cast<float>(column);
            const Vec3 outward = ring.right * std::sin(angle) + ring.front * std::cos(angle);
            // With eight sides the swell is about 1.04: the corners lie 4% outside the circle and
            // the middles of the sides 4% inside. The radius is clamped because a pole's may come
            // out slightly negative.
            shape.points.push_back(ring.centre + outward * std::max(ring.radius, 0.0f) * swell);
        }
    }

    const auto point = [&](size_t ring, int column) {
        // The remainder leads the last side of a closed ring back to column 0. A ring that is a
        // point gives the same index for every column.
        return firstPoints[ring] + (rings[ring].radius < kPointRadius ? 0 : column % columns);
    };
    for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int a = point(ring, side), b = point(ring, side + 1);
            const int c = point(ring + 1, side + 1), d = point(ring + 1, side);
            // Where a ring is a point, one triangle of the quad has no area and is left out. A
            // full ball with 3 bands and 8 sides thus has 18 points and 8 + 16 + 8 = 32 triangles.
            if (a != b)
                shape.triangles.push_back({a, b, c});
            if (c != d)
                shape.triangles.push_back({a, c, d});
        }
    }
    return shape;
}

Shape MakeRoundedBox(Vec3 size)
{
    // Taken from the shortest edge and well below half of it, so the corners cannot grow past one
    // another.
    const float bevel = std::min({size.x, size.y, size.z}) * 0.22f;
    const Sweep sweep{.sides = 8, .faceted = true};
    Shape shape =
        MakeLathe({{0, -1}, {0.5f, -1}, {1, -0.4f}, {1, 0.4f}, {0.5f, 1}, {0, 1}}, sweep, Detail::Crowd);
    // Pulls a small faceted ball apart into eight corners. For a size of 1 the bevel is 0.22, and
    // a height of 1 ends at 0.28 + 0.22 = 0.5. The two poles have an x and z of 0, so they stay in
    // the middle of the top and bottom.
    for (Vec3& point : shape.points)
        point = glm::sign(point) * (size / 2.0f - bevel) + point * bevel;
    // Wide enough to blend a bevel with the sides 45 degrees from it, but not two sides at right
    // angles.
    shape.crease = 60.0f;
    return shape;
}

} // namespace

// A profile point is a radius and a height. The profile has to run upwards for the outside to face
// outwards.
Shape MakeLathe(const std::vector<Vec2>& profile, const Sweep& sweep, Detail detail)
{
    std::vector<Ring> rings;
    for (const Vec2 point : sweep.curved ? CurveThrough(profile, detail, false) : profile)
        rings.push_back({.centre = {0.0f, point.y, 0.0f}, .radius = point.x});
    return JoinRings(rings, sweep, detail);
}

Shape MakeBall(Vec2 latitudes, int bands, const Sweep& sweep, Detail detail)
{
    if (!sweep.faceted)
        bands *= FinenessOf(detail).curveSteps;

    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(bands);
        const float latitude = glm::radians(glm::mix(latitudes.x, latitudes.y, t));
        rings.push_back({.centre = {0.0f, std::sin(latitude), 0.0f}, .radius = std::cos(latitude)});
    }
    Shape shape = JoinRings(rings, sweep, detail);
    if (!sweep.faceted)
        shape.crease = 180.0f;
    return shape;
}

Shape MakeTube(const std::vector<Vec4>& path, const Sweep& sweep, Detail detail)
{
    const std::vector<Vec4> points = sweep.curved ? CurveThrough(path, detail, false) : path;
    std::vector<Ring> rings;
    Vec3 right{1.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from its predecessor to its successor, and at the ends
        // along the only stretch there is. These two must not coincide, as a zero chord cannot be
        // normalised.
        const Vec3 chord = Vec3(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
        const Vec3 along = glm::normalize(chord);
        // Each ring takes its bearings from the one before, so the tube does not twist.
        if (std::abs(glm::dot(right, along)) > 0.99f)
            right = glm::cross(along, Vec3(0.0f, 0.0f, 1.0f));
        // Removes the part that points along the tube, so the ring stands square to it. If `right`
        // were nearly parallel to the tube, almost nothing would remain, hence the replacement
        // above.
        right = glm::normalize(right - along * glm::dot(right, along));
        rings.push_back({Vec3(points[i]), points[i].w, right, glm::cross(right, along)});
    }
    return JoinRings(rings, sweep, detail);
}

Shape MakeBox(Vec3 size, Detail detail)
{
    if (detail == Detail::Showcase)
        return MakeRoundedBox(size);

    Shape shape;
    // The bits of the number choose the sides: corner 5 is 101 in binary, so it lies at high x,
    // low y and high z.
    for (int corner = 0; corner < 8; ++corner)
        shape.points.push_back((Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f) * size);
    shape.triangles = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 4, 6}, {0, 6, 2},
                       {1, 3, 7}, {1, 7, 5}, {0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3}};
    shape.crease = kHardCrease;
    return shape;
}

// The outline lies in the xy plane and must run counter-clockwise seen from +z, or the plate is
// inside out.
Shape MakePlate(const std::vector<Vec2>& outline, float thickness, float bulge, bool curved, Detail detail)
{
    const std::vector<Vec2> rim = curved ? CurveThrough(outline, detail, true) : outline;
    const int count = static_cast<int>(rim.size());
    const float half = thickness / 2.0f;

    Shape shape{.points = {}, .triangles = {}, .crease = curved ? 35.0f : kHardCrease};
    for (const Vec2 point : rim)
        shape.points.emplace_back(point, half);
    // A flat sheet is a fan from its first point, so that point must see the whole outline. It has
    // a front only; WithBackFaces can add the other side.
    if (thickness <= 0.0f && bulge <= 0.0f) {
        for (int i = 2; i < count; ++i)
            shape.triangles.push_back({0, i - 1, i});
        return shape;
    }

    // Where the back rim starts among the points. Without thickness it is 0: front and back share
    // one rim, and only the bulge separates them.
    const int back = thickness > 0.0f ? count : 0;
    for (int i = 0; i < back; ++i)
        shape.points.emplace_back(rim[i], -half);
    const int centre = static_cast<int>(shape.points.size());
    // Both sides fan out from the origin, which therefore has to lie within the outline.
    shape.points.emplace_back(0.0f, 0.0f, half + bulge);
    shape.points.emplace_back(0.0f, 0.0f, -half - bulge);
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        shape.triangles.push_back({centre, i, next});
        shape.triangles.push_back({centre + 1, back + next, back + i});
        if (back > 0) {
            shape.triangles.push_back({i, back + i, back + next});
            shape.triangles.push_back({i, back + next, next});
        }
    }
    return shape;
}

Shape WithBackFaces(Shape shape)
{
    // A copy, because the loop below would otherwise read from the list it adds to. The back gets
    // points of its own: on shared ones, a wide crease would blend opposite normals and they would
    // cancel out.
    const Shape front = shape;
    const int offset = static_cast<int>(front.points.size());
    shape.points.insert(shape.points.end(), front.points.begin(), front.points.end());
    for (const auto& [a, b, c] : front.triangles)
        shape.triangles.push_back({offset + a, offset + c, offset + b});
    return shape;
}

} // namespace fc
