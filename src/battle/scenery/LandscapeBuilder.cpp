/*
 * Turns a plan into small meshes with bounding boxes, sorted into ground, shadows and props. The
 * order of the steps in Build matters twice: flat things are painted over those before them, and
 * the circles that networks and landmarks leave in m_taken keep later props off them. Network
 * strokes wait in a list of their own and join the ground last, so they lie over the meadow and
 * all patches. Dice are seeded from positions and running numbers, which makes the result
 * repeatable.
 */
#include "battle/scenery/LandscapeBuilder.h"

#include "engine/render/Dice.h"
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/noise.hpp>
#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fc {
namespace {

using Plan = LandscapePlan;
using Pieces = std::vector<LandscapePiece>;

// Facets along each side of a meadow piece, so a piece holds 9 facets or 18 triangles. More would
// mean fewer pieces but coarser culling.
constexpr int kFacetsAPiece = 3;
constexpr float kShadeDrift = 0.035f; ///< Noise frequency of the meadow's light and dark stretches.
constexpr float kClumpDrift = 0.07f;
constexpr float kLineStep = 2.2f;
constexpr float kBrightnessSpread = 0.12f;
constexpr Vec2 kShadowReach{0.55f, 0.3f}; ///< For each unit of height, away from the sun of mesh.glsl.
constexpr int kShadowCorners = 10;
// For a unit normal, this is within about 26 degrees of straight down.
constexpr float kUndersideSlope = -0.9f;

Vec3 OnGround(const Vec2& point)
{
    return {point.x, 0.0f, point.y};
}

bool IsPainted(Plan::Footing footing)
{
    return footing == Plan::Footing::Flat || footing == Plan::Footing::Growing;
}

/// Smooth noise, spread fairly evenly from 0 to 1.
float Noise(const Vec2& point)
{
    // Simplex noise runs from about -1 to 1, so this stretches it to -0.1 to 1.1 and the clamp
    // cuts off both ends.
    return std::clamp(0.5f + glm::simplex(point) * 0.6f, 0.0f, 1.0f);
}

void Keep(Pieces& pieces, Mesh mesh)
{
    // An empty mesh has no first vertex to start the box from, so it leaves no piece.
    if (mesh.vertices.empty())
        return;
    LandscapePiece piece{{}, mesh.vertices[0].position, mesh.vertices[0].position};
    for (const MeshVertex& vertex : mesh.vertices) {
        piece.boxMin = glm::min(piece.boxMin, vertex.position);
        piece.boxMax = glm::max(piece.boxMax, vertex.position);
    }
    piece.mesh = std::move(mesh);
    pieces.push_back(std::move(piece));
}

/// Every camera looks down on the field.
Mesh WithoutUndersides(const Mesh& mesh)
{
    Mesh kept;
    std::vector<std::optional<std::uint32_t>> moved(mesh.vertices.size());
    for (const std::uint32_t index : mesh.indices) {
        // Indices are dropped one by one, so a triangle's three corners must fall on the same side
        // of the limit, as they do with one normal for each facet. Otherwise the remaining indices
        // would no longer group into triangles.
        if (mesh.vertices[index].normal.y < kUndersideSlope)
            continue;
        if (!moved[index]) {
            moved[index] = static_cast<std::uint32_t>(kept.vertices.size());
            kept.vertices.push_back(mesh.vertices[index]);
        }
        kept.indices.push_back(*moved[index]);
    }
    return kept;
}

/// The outline of what the sun throws of a mesh onto the ground, clockwise.
std::vector<Vec3> ShadowOutline(const Mesh& mesh)
{
    const auto thrown = [](const MeshVertex& vertex) {
        // A vertex at height 2 lands 1.1 further along x and 0.6 along z. Points below the ground
        // count as lying on it.
        return Vec2(vertex.position.x, vertex.position.z) + kShadowReach * std::max(vertex.position.y, 0.0f);
    };
    std::vector<Vec3> outline;
    for (int corner = 0; corner < kShadowCorners; ++corner) {
        const float angle = glm::radians(360.0f) * static_cast<float>(corner) / kShadowCorners;
        const Vec2 way(std::sin(angle), std::cos(angle));
        const auto reach = [&](const MeshVertex& vertex) { return glm::dot(thrown(vertex), way); };
        // The furthest point in each of ten directions, 36 degrees apart, gives a convex outline.
        // The mesh must have a vertex. Neighbouring directions often find the same one, which is
        // kept once.
        const Vec3 furthest = OnGround(thrown(std::ranges::max(mesh.vertices, {}, reach)));
        if (std::ranges::find(outline, furthest) == outline.end())
            outline.push_back(furthest);
    }
    return outline;
}

std::vector<Vec2> CurveThrough(const std::vector<Vec2>& points)
{
    std::vector<Vec2> curve;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // Points 5 apart give 1 + 2 = 3 steps. The steps stop short of the next point, which
        // starts the next stretch; the very last one is added after the loop.
        const int steps = 1 + static_cast<int>(glm::distance(points[i], points[i + 1]) / kLineStep);
        for (int step = 0; step < steps; ++step)
            curve.push_back(glm::catmullRom(points[i > 0 ? i - 1 : 0], points[i], points[i + 1],
                                            points[std::min(i + 2, last)],
                                            static_cast<float>(step) / static_cast<float>(steps)));
    }
    curve.push_back(points.back());
    return curve;
}

class Builder {
public:
    explicit Builder(const Plan& plan) : m_plan(plan) {}

    LandscapePieces Build()
    {
        LayMeadow();
        for (const Plan::Network& network : m_plan.networks)
            LayNetwork(network);
        // Patches first, so that none is painted over a pond.
        StrewAll([](Plan::Footing footing) { return footing == Plan::Footing::Flat; });
        for (const Plan::Landmark& landmark : m_plan.landmarks) {
            // Landmarks stand where the plan puts them, without a check for room; only what is
            // strewn afterwards gives way.
            Place(*landmark.prop, landmark.placement, landmark.footing, 1.0f);
            m_taken.push_back({{landmark.placement[3].x, landmark.placement[3].z}, landmark.clearing});
        }
        StrewAll([](Plan::Footing footing) { return footing != Plan::Footing::Flat; });

        std::ranges::move(m_lines, std::back_inserter(m_pieces.ground));
        // A copy has no room to spare, and these last as long as the game.
        return m_pieces;
    }

private:
    struct Circle {
        Vec2 centre;
        float radius;
    };

    void LayMeadow()
    {
        const Plan::Meadow& meadow = m_plan.meadow;
        // Rounded up here, and again to whole pieces by the loops: an area 50 wide with facets of
        // 4 gives 13 facets, laid as 5 pieces of 3.
        const glm::ivec2 facets = glm::ceil((meadow.area.max - meadow.area.min) / meadow.facet);
        for (int z = 0; z < facets.y; z += kFacetsAPiece) {
            for (int x = 0; x < facets.x; x += kFacetsAPiece) {
                for (int i = 0; i < kFacetsAPiece * kFacetsAPiece; ++i)
                    AddFacet(x + i % kFacetsAPiece, z + i / kFacetsAPiece);
                Keep(m_pieces.ground, m_mesh.Build());
            }
        }
    }

    void AddFacet(int x, int z)
    {
        const Plan::Meadow& meadow = m_plan.meadow;
        const auto corner = [&meadow](int column, int row) {
            // Seeded by the corner's own grid place, so all facets that share a corner shift it
            // alike and no gaps open between them.
            const Vec3 wander = Dice{column, row}.InCube() * 0.24f;
            return meadow.area.min + (Vec2(column, row) + Vec2(wander)) * meadow.facet;
        };
        Dice dice{x, z, 1};
        const std::array corners{corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z)};
        // Chooses the diagonal that splits the facet: 0 gives corners 0-1-2 and 2-3-0, 1 gives
        // 1-2-3 and 3-0-1.
        const std::size_t first = dice.Next() < 0.5f ? 0 : 1;
        for (const std::size_t start : {first, first + 2}) {
            const Vec2 a = corners[start], b = corners[(start + 1) % 4], c = corners[(start + 2) % 4];
            const float tone = Noise((a + b + c) / 3.0f * kShadeDrift) * 0.8f + dice.Next() * 0.2f;
            m_mesh.color = SampleEvenly(meadow.shades, tone);
            m_mesh.Polygon({OnGround(a), OnGround(b), OnGround(c)});
        }
    }

    void LayNetwork(const Plan::Network& network)
    {
        // All lines get one stroke before any gets the next, so where lines cross, an earlier
        // stroke never covers a later one.
        for (const Plan::Stroke& stroke : network.strokes)
            for (const std::vector<Vec2>& line : network.lines)
                LayStroke(CurveThrough(line), stroke);
        for (const std::vector<Vec2>& line : network.lines)
            for (const Vec2& point : CurveThrough(line))
                m_taken.push_back({point, network.strokes.front().width * 0.5f});
    }

    void LayStroke(const std::vector<Vec2>& curve, const Plan::Stroke& stroke)
    {
        const auto edge = [&](std::size_t i, int side) {
            const Vec2 along =
                glm::normalize(curve[std::min(i + 1, curve.size() - 1)] - curve[i > 0 ? i - 1 : 0]);
            // Each cross-section is worked out for the quads on both sides of it. Seeding from its
            // place, side and width gives the same ragged edge both times, so the quads meet.
            Dice dice{std::lround(curve[i].x), std::lround(curve[i].y), side, std::lround(stroke.width)};
            const float reach = stroke.width * 0.5f + dice.Signed() * stroke.ragged;
            return OnGround(curve[i] + Vec2(along.y, -along.x) * reach * static_cast<float>(side));
        };
        m_mesh.color = stroke.color;
        for (std::size_t i = 1; i < curve.size(); ++i) {
            m_mesh.Polygon({edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1)});
            Keep(m_lines, m_mesh.Build());
        }
    }

    void StrewAll(bool (*wanted)(Plan::Footing))
    {
        for (const Plan::Scatter& scatter : m_plan.scatters) {
            if (!wanted(scatter.footing))
                continue;
            // The number runs on over both passes and seeds the area's dice. A new area therefore
            // changes the look of those strewn after it.
            for (const Rect& area : scatter.areas)
                Strew(scatter, area, m_areasStrewn++);
        }
    }

    void Strew(const Plan::Scatter& scatter, const Rect& area, int number)
    {
        // An area of 12 by 1 with a spacing of 4 rounds to 3 by 0 cells; the lower limit makes
        // that 3 by 1.
        const glm::ivec2 cells = glm::max(glm::round((area.max - area.min) / scatter.spacing), 1.0f);
        for (int cell = 0; cell < cells.x * cells.y; ++cell) {
            // Each cell has its own dice, so skipping one does not change what the others get.
            Dice dice{number, cell};
            const Vec2 within = Vec2(cell % cells.x, cell / cells.x) + 0.5f + Vec2(dice.InCube()) * 0.4f;
            const Vec2 point = glm::mix(area.min, area.max, within / Vec2(cells));
            const float scale = dice.Between(scatter.scale);
            // A cover of 0.3 keeps roughly the cells where the noise is in its lowest 30 percent.
            // The shift by spacing makes scatters of different spacing clump in different places.
            if (Noise(point * kClumpDrift + scatter.spacing * 17.0f) > scatter.cover ||
                !HasRoom(point, scatter.footing, scale))
                continue;

            const Mat4 placement =
                Compose(OnGround(point), FromEuler({0.0f, dice.Next() * 360.0f, 0.0f}), Vec3(scale));
            const float dimming = IsPainted(scatter.footing) ? 0.0f : dice.Next();
            Place(*dice.Pick(scatter.props), placement, scatter.footing, 1.0f - dimming * kBrightnessSpread);
        }
    }

    bool HasRoom(const Vec2& point, Plan::Footing footing, float radius) const
    {
        if (footing == Plan::Footing::Flat)
            return true;
        const auto inArena = [&](const Rect& arena) {
            // The arena is widened by the prop's scale, which serves as its radius. Only props
            // with a shadow are kept out.
            return Rect{arena.min - radius, arena.max + radius}.Contains(point);
        };
        if (footing == Plan::Footing::Shadowed && std::ranges::any_of(m_plan.arenas, inArena))
            return false;
        return std::ranges::none_of(m_taken, [&](const Circle& taken) {
            const float x = point.x - taken.centre.x, z = point.y - taken.centre.y;
            return x * x + z * z < (taken.radius + radius) * (taken.radius + radius);
        });
    }

    void Place(const Mesh& prop, const Mat4& placement, Plan::Footing footing, float brightness)
    {
        MeshBuilder builder;
        builder.transform = placement;
        builder.color = Color(Vec3(brightness), 1.0f);
        builder.Append(prop);
        if (footing == Plan::Footing::Shadowed) {
            m_mesh.color = m_plan.shadow;
            // The outline comes from the whole prop, before its undersides are cut away.
            m_mesh.Polygon(ShadowOutline(builder.Peek()));
            Keep(m_pieces.shadows, m_mesh.Build());
        }
        Keep(IsPainted(footing) ? m_pieces.ground : m_pieces.props, WithoutUndersides(builder.Peek()));
    }

    const Plan& m_plan;
    MeshBuilder m_mesh;
    LandscapePieces m_pieces;
    Pieces m_lines;
    std::vector<Circle> m_taken;
    int m_areasStrewn = 0;
};

} // namespace

LandscapePieces BuildLandscape(const LandscapePlan& plan)
{
    return Builder(plan).Build();
}

} // namespace fc
