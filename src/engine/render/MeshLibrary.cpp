/*
 * Builds named meshes from elements, in document order. For each part, `ReadShape` makes the bare
 * surface, then `AddPart` dents it, paints it and appends it to the mesh's builder once for each
 * transform from `ReadCopies`. The finished mesh enters the map only after its last part, so `Use`
 * finds just the meshes that came before. Attributes are read where they are needed, and
 * `RejectUnread` closes each part once all of those reads are over.
 */
#include "engine/render/MeshLibrary.h"

#include "engine/render/Dice.h"
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fc {
namespace {

constexpr int kMaxCount = 256;
// Compared with a normal's y: 0.8 admits faces tilted up to about 37 degrees from level.
constexpr float kTopFaceSlope = 0.8f;

int ReadCount(const Element& part, std::string_view name, int least)
{
    // A missing attribute counts as `least`, so `sides` falls back to 3 and `row` to 1.
    const int count = part.Get(name, least);
    if (count < least || count > kMaxCount)
        part.Fail("has too few or too many", name);
    return count;
}

std::vector<Vec2> StarOutline(float inner, float outer, int points)
{
    std::vector<Vec2> outline;
    for (int corner = 0; corner < points * 2; ++corner) {
        // Even corners are outer and odd ones inner. Five points give ten corners 36 degrees
        // apart, starting at +z and running clockwise from above.
        const float angle = glm::radians(180.0f) * static_cast<float>(corner) / static_cast<float>(points);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? outer : inner));
    }
    return outline;
}

void AddFan(MeshBuilder& builder, const std::vector<Vec2>& outline)
{
    // Separate triangles from the origin let the outline be concave, as a star is, which a single
    // `Polygon` does not allow. The modulo joins the last corner to the first.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        builder.Polygon({Vec3(0.0f), Vec3(from.x, 0.0f, from.y), Vec3(to.x, 0.0f, to.y)});
    }
}

void AddStrip(MeshBuilder& builder, const std::vector<Vec2>& line, float width)
{
    const auto edge = [&](std::size_t i, float side) {
        return Vec3(line[i].x + side * width / 2, 0, line[i].y);
    };
    // The order of the corners makes each quad face up as long as z rises along the line; n points
    // give n - 1 quads.
    for (std::size_t i = 1; i < line.size(); ++i)
        builder.Polygon({edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1)});
}

/// Corners that coincide move alike, so the surface stays closed.
Mesh Roughen(const Mesh& mesh, float amount)
{
    MeshBuilder builder;
    const auto moved = [&](std::size_t index) {
        const Vec3 position = mesh.vertices[mesh.indices[index]].position;
        // The offset depends only on the position rounded to steps of 0.02: 0.300 and 0.304 both
        // give 15. Faces have their own copies of a shared corner, and this keeps those copies
        // together.
        const glm::ivec3 key = glm::round(position * 50.0f);
        return position + Dice{key.x, key.y, key.z}.InCube() * amount;
    };
    // Moved corners of a quad need not stay in one plane, so every triangle becomes a face with
    // its own normal. It takes the colour of its first corner.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        builder.color = ToColor(mesh.vertices[mesh.indices[i]].color);
        builder.Polygon({moved(i), moved(i + 1), moved(i + 2)});
    }
    return builder.Build();
}

/// Blends from `low` to `high` over the range that `measure` takes on the mesh.
template <class Measure>
void PaintGradient(Mesh& mesh, const Color& low, const Color& high, Measure measure)
{
    // The mesh must not be empty here. `first` and `last` are copies of vertices, so repainting
    // the mesh does not disturb them.
    const auto [first, last] = std::ranges::minmax(mesh.vertices, {}, measure);
    // A mesh without extent, such as a flat ring measured by height, would divide by zero; with
    // this floor it takes `low` throughout.
    const float range = std::max(measure(last) - measure(first), 1e-6f);
    for (MeshVertex& vertex : mesh.vertices) {
        const Color color = glm::mix(low, high, (measure(vertex) - measure(first)) / range);
        vertex.color = ToRgba8(ToColor(vertex.color) * color);
    }
}

void Paint(Mesh& mesh, const Element& part)
{
    const Color color = part.Get("color", kWhite);
    const auto height = [](const MeshVertex& vertex) { return vertex.position.y; };
    const auto radius = [](const MeshVertex& vertex) {
        return std::hypot(vertex.position.x, vertex.position.z);
    };
    // With `rim` present, `foot` is not read. With neither, both ends of the gradient are `color`,
    // which tints evenly.
    if (part.Has("rim"))
        PaintGradient(mesh, color, part.Get<Color>("rim"), radius);
    else
        PaintGradient(mesh, part.Get("foot", color), color, height);

    if (!part.Has("top"))
        return;
    const Rgba8 top = ToRgba8(part.Get<Color>("top"));
    // This replaces the colour instead of multiplying it, so it has to follow the gradient.
    for (MeshVertex& vertex : mesh.vertices)
        if (vertex.normal.y > kTopFaceSlope)
            vertex.color = top;
}

std::vector<Mat4> ReadCopies(const Element& part)
{
    const Mat4 placement = ReadPlacement(part);
    const int row = ReadCount(part, "row", 1);
    const Vec3 step = part.Get("step", Vec3(0));
    const int around = ReadCount(part, "around", 1);
    const bool mirror = part.Get("mirror", false);

    std::vector<Mat4> copies;
    // Copies go round the axis first, then outward. With `row` 2 and `around` 3, copy 4 is turned
    // by 120 degrees and moved by one `step`, itself turned by 120 degrees.
    for (int copy = 0; copy < row * around; ++copy) {
        const Quat turn =
            FromEuler({0, 360.0f * static_cast<float>(copy % around) / static_cast<float>(around), 0});
        const int ring = copy / around;
        copies.push_back(Compose(turn * step * static_cast<float>(ring), turn, Vec3(1)) * placement);
        // The finished copy is reflected, placement included, so `mirror` doubles the number of
        // copies.
        if (mirror)
            copies.push_back(Compose(Vec3(0), kNoRotation, {-1, 1, 1}) * copies.back());
    }
    return copies;
}

void AddPart(MeshBuilder& builder, Mesh shape, const Element& part)
{
    // Denting comes before painting, because `Roughen` gives each triangle a single colour and
    // would break up a gradient.
    if (part.Has("rough"))
        shape = Roughen(shape, part.Get<float>("rough"));
    // An unknown tag ends up here too, since `ReadShape` returns an empty mesh for it. `Paint`
    // relies on this check.
    if (shape.vertices.empty())
        part.Fail("gives no surface as a", part.tag);
    // Painting happens before placement, so lowest, widest and upward are meant in the shape's own
    // frame, whatever `turn` says.
    Paint(shape, part);

    for (const Mat4& copy : ReadCopies(part)) {
        builder.transform = copy;
        builder.Append(shape);
    }
    part.RejectUnread();
}

} // namespace

MeshLibrary::MeshLibrary(const Element& root)
{
    for (const Element& entry : root.children) {
        const auto name = entry.Get<std::string>("name");
        if (entry.children.empty())
            entry.Fail("has no parts for", name);

        MeshBuilder builder;
        for (const Element& part : entry.children)
            AddPart(builder, ReadShape(part), part);
        // `emplace` leaves an existing entry alone and reports false, which exposes a repeated
        // name.
        if (!m_meshes.emplace(name, std::make_shared<Mesh>(builder.Build())).second)
            entry.Fail("repeats the name", name);
    }
}

const std::shared_ptr<const Mesh>& MeshLibrary::Get(const std::string& name, const Element& user) const
{
    const auto found = m_meshes.find(name);
    if (found == m_meshes.end())
        user.Fail("has no mesh", name);
    return found->second;
}

Mesh MeshLibrary::ReadShape(const Element& part) const
{
    if (part.tag == "Use")
        return *Get(part.Get<std::string>("mesh"), part);

    MeshBuilder builder;
    // Solids are built around their centre; raising them by half their height puts the base at y =
    // 0. A height of 2 then spans 0 to 2 instead of -1 to 1.
    const auto standing = [&builder](float height) -> MeshBuilder& {
        builder.transform[3].y = height / 2;
        return builder;
    };
    // These read on demand, so a shape asks only for the attributes that its tag uses.
    const auto sides = [&part] { return ReadCount(part, "sides", 3); };
    const auto size = [&part] { return part.Get<Vec3>("size"); };
    const auto radii = [&part] { return part.Get<Vec2>("radii"); };
    const auto height = [&part] { return part.Get<float>("height"); };

    if (part.tag == "Box")
        standing(size().y).Box(size());
    else if (part.tag == "Wedge")
        standing(size().y).Wedge(size());
    else if (part.tag == "Cone")
        standing(height()).Cone(part.Get<float>("radius"), height(), sides());
    else if (part.tag == "Cylinder")
        standing(height()).Cylinder(radii().x, radii().y, height(), sides());
    else if (part.tag == "Sphere")
        builder.Sphere(part.Get<float>("radius"), sides(), ReadCount(part, "rings", 2));
    else if (part.tag == "Lathe")
        builder.Lathe(part.Points("profile"), sides());
    else if (part.tag == "Ring")
        builder.Ring(radii().x, radii().y, sides());
    else if (part.tag == "Star")
        AddFan(builder, StarOutline(radii().x, radii().y, ReadCount(part, "points", 2)));
    else if (part.tag == "Fan")
        AddFan(builder, part.Points("outline"));
    else if (part.tag == "Strip")
        AddStrip(builder, part.Points("through"), part.Get<float>("width"));
    return builder.Build();
}

Mat4 ReadPlacement(const Element& element)
{
    // Without any of the three attributes nothing is moved, turned or scaled.
    return Compose(element.Get("at", Vec3(0)), FromEuler(element.Get("turn", Vec3(0))),
                   element.Get("scale", Vec3(1)));
}

} // namespace fc
