/*
 * Turns a soldier model into what the GPU draws: a mesh for one skin and look, and a texture with
 * the bone matrices of every frame. BakeShape sends the pieces that fit the skin and detail
 * through a Baker, which places them, works out their normals and appends surface and outline to a
 * single mesh. Each vertex carries its bone's number, which leads to that bone's texels in the
 * texture from BakePoses, so both have to be baked from the same model. Dress brings the two
 * together in a batch.
 */
#include "battle/models/BakedMesh.h"

#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace fc {
namespace {

// Must equal the number of rows that BakePoses writes for a bone, or the texture's width no longer
// fits its texels.
constexpr int kTexelsABone = 3; // As in soldier.glsl.
/// By detail: the coarser ones are seen from farther away.
constexpr std::array kOutlineWidths{0.045f, 0.034f, 0.022f};
const Paint kInk{.color = Vec3(0x2b, 0x21, 0x40) / 255.0f, .glow = 1.0f};

// Falls back to straight up for a vector of almost no length, such as the cross product of a
// collapsed triangle, where the division would give NaN.
Vec3 Direction(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vec3(0.0f, 1.0f, 0.0f);
}

Shape PlacedShape(const ModelPiece& piece, Detail detail)
{
    Shape shape = piece.build(detail);
    for (Vec3& point : shape.points)
        point = Vec3(piece.placement * Vec4(point, 1.0f));
    // A mirroring placement has a negative determinant and turns every triangle inside out.
    // Swapping two corners restores the winding, from which the normals are computed.
    if (glm::determinant(piece.placement) < 0.0f) {
        for (auto& triangle : shape.triangles)
            std::swap(triangle[1], triangle[2]);
    }
    return shape;
}

struct Face {
    Vec3 normal;
    // Really the length of the cross product, twice the triangle's area. It only weighs faces
    // against each other, so the factor does not matter.
    float area;
};

/// The faces that meet at each point of a shape.
class Corners {
public:
    // Lays the lists of all points end to end in one array. Points that touch 2, 1 and 3 triangles
    // get m_first = 0, 2, 3, 6: each list starts at its own entry and has room up to the next one.
    explicit Corners(const Shape& shape) : m_first(shape.points.size() + 1), m_count(shape.points.size())
    {
        for (const auto& triangle : shape.triangles) {
            for (const int point : triangle)
                ++m_first[point + 1];
        }
        std::partial_sum(m_first.begin(), m_first.end(), m_first.begin());
        m_faces.resize(m_first.back());
    }

    std::span<const Face> Around(size_t point) const
    {
        // Covers only the faces added so far, which may be fewer than the room reserved.
        return {m_faces.data() + m_first[point], m_count[point]};
    }

    /// Both halves of a quad count once, or round shapes would be shaded askew.
    void Add(size_t point, const Face& face)
    {
        // A dot product above 0.9999 means less than about 0.8 degrees apart. Of such faces the
        // first stays, with its own area.
        const auto same = [&](const Face& other) { return glm::dot(other.normal, face.normal) > 0.9999f; };
        if (std::ranges::none_of(Around(point), same))
            m_faces[m_first[point] + m_count[point]++] = face;
    }

private:
    std::vector<size_t> m_first;
    std::vector<size_t> m_count;
    std::vector<Face> m_faces;
};

class Baker {
public:
    // Runs over the triangles twice: every face must be in `corners` before AddSurface starts,
    // since a corner's normal depends on all the faces around its point.
    void Add(const ModelPiece& piece, int skin, Look look)
    {
        const Shape shape = PlacedShape(piece, look.detail);
        Corners corners(shape);
        std::vector<Vec3> faceNormals;
        faceNormals.reserve(shape.triangles.size());
        for (const auto& [a, b, c] : shape.triangles) {
            const Vec3 cross =
                glm::cross(shape.points[b] - shape.points[a], shape.points[c] - shape.points[a]);
            faceNormals.push_back(Direction(cross));
            for (const int point : {a, b, c})
                corners.Add(point, {faceNormals.back(), glm::length(cross)});
        }

        AddSurface(shape, faceNormals, corners, Painted(piece.paint[skin], piece.bone));
        if (look.inked && piece.outlined)
            AddOutline(shape, corners, Painted(kInk, piece.bone),
                       kOutlineWidths[static_cast<size_t>(look.detail)]);
    }

    /// A copy, which has no room to spare.
    std::shared_ptr<const Mesh> Finish() const { return std::make_shared<Mesh>(m_mesh); }

private:
    static MeshVertex Painted(const Paint& paint, int bone)
    {
        // Half the glow keeps a full glow of 1 from spilling into the next bone's number: bone 7
        // gives 7.5, and the whole part is still 7.
        return {.color = ToRgba8(Color(paint.color, paint.team)),
                .uv = {paint.gloss, static_cast<float>(bone) + paint.glow / 2}};
    }

    uint32_t AddVertex(Vec3 position, Vec3 normal, const MeshVertex& painted)
    {
        m_mesh.vertices.push_back({position, normal, painted.color, painted.uv});
        return static_cast<uint32_t>(m_mesh.vertices.size() - 1);
    }

    void AddSurface(const Shape& shape, const std::vector<Vec3>& faceNormals, const Corners& corners,
                    const MeshVertex& painted)
    {
        // A crease of 180 degrees gives -1, which lets all faces around a point blend. One of 12
        // gives about 0.978, so the sides of a box, with a dot product of 0, stay apart and each
        // of its corners becomes three vertices.
        const float smoothFrom = std::cos(glm::radians(shape.crease));
        std::vector<std::vector<uint32_t>> verticesAt(shape.points.size());
        for (size_t face = 0; face < shape.triangles.size(); ++face) {
            for (const int point : shape.triangles[face]) {
                Vec3 sum{0.0f};
                for (const Face& other : corners.Around(point)) {
                    if (glm::dot(other.normal, faceNormals[face]) >= smoothFrom)
                        sum += other.normal * other.area;
                }
                const Vec3 normal = Direction(sum);
                auto& known = verticesAt[point];
                // Comparing exactly is enough: corners that blend the same faces add them in the
                // same order and get identical sums. Only vertices of this point in this piece are
                // candidates, so pieces do not share any.
                auto vertex =
                    std::ranges::find(known, normal, [&](uint32_t i) { return m_mesh.vertices[i].normal; });
                if (vertex == known.end())
                    vertex = known.insert(vertex, AddVertex(shape.points[point], normal, painted));
                m_mesh.indices.push_back(*vertex);
            }
        }
    }

    /// A slightly larger shell turned inside out: only its far side is drawn, and shows as a line of ink.
    void AddOutline(const Shape& shape, const Corners& corners, const MeshVertex& painted, float width)
    {
        // The shell has exactly one vertex for each point of the shape, so a point's index plus
        // this offset is its vertex.
        const auto first = static_cast<uint32_t>(m_mesh.vertices.size());
        for (size_t point = 0; point < shape.points.size(); ++point) {
            Vec3 sum{0.0f};
            // Unlike on the surface, the crease and the areas play no part. One shared direction
            // for each point keeps the shell closed at hard edges, and the corner of a box moves
            // out along its diagonal.
            for (const Face& face : corners.Around(point))
                sum += face.normal;
            AddVertex(shape.points[point] + Direction(sum) * width, Direction(sum), painted);
        }
        for (const auto& [a, b, c] : shape.triangles) {
            for (const int corner : {a, c, b})
                m_mesh.indices.push_back(first + static_cast<uint32_t>(corner));
        }
    }

    Mesh m_mesh;
};

} // namespace

std::shared_ptr<const DataTexture> BakePoses(const SoldierModel& model)
{
    // The first frame after the last clip serves as the number of frames, so the texture has a row
    // for each one.
    DataTexture poses{static_cast<int>(model.bones.size()) * kTexelsABone,
                      model.FirstFrame(SoldierModel::ClipCount)};
    for (int frame = 0; frame < poses.height; ++frame) {
        for (const Mat4& bone : model.Pose(frame)) {
            // Indexing a glm matrix yields columns, hence the transpose. The fourth row of an
            // affine matrix is 0, 0, 0, 1 and is left out.
            const Mat4 rows = glm::transpose(bone);
            poses.texels.insert(poses.texels.end(), {rows[0], rows[1], rows[2]});
        }
    }
    return std::make_shared<DataTexture>(poses);
}

std::shared_ptr<const Mesh> BakeShape(const SoldierModel& model, int skin, Look look)
{
    // `skin` must be a valid index below kSkinCount; it selects the piece's paint as well as its
    // bit in `skins`.
    Baker baker;
    for (const ModelPiece& piece : model.pieces) {
        if (piece.skins[skin] && piece.details[static_cast<size_t>(look.detail)])
            baker.Add(piece, skin, look);
    }
    return baker.Finish();
}

void BakedMesh::Dress(InstanceBatch& batch, const Material& material) const
{
    batch.mesh = mesh;
    batch.material = material;
    // Has to follow the copy of the material, which would overwrite it. Only the batch's own copy
    // changes.
    batch.material.data = poses;
}

Instance PosedInstance(const Mat4& transform, float animFrame)
{
    return {.transform = transform, .params = {animFrame, 0.0f, 0.0f, 0.0f}};
}

} // namespace fc
