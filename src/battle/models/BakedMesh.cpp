#include "battle/models/BakedMesh.h"

#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace fc {
namespace {

constexpr int kPoseTextureWidth = 1024; // As in soldier.glsl.
/// By detail: the coarser ones are seen from farther away.
constexpr std::array kOutlineWidths{0.045f, 0.034f, 0.022f};
const Paint kInk{.color = Vec3(0x2b, 0x21, 0x40) / 255.0f, .glow = 1.0f};

Vec3 Direction(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vec3(0.0f, 1.0f, 0.0f);
}

float PackNormal(Vec3 normal)
{
    const glm::uvec3 bytes{Direction(normal) * 127.0f + 128.0f};
    return static_cast<float>(bytes.x | bytes.y << 8 | bytes.z << 16);
}

Shape PlacedShape(const ModelPiece& piece, Detail detail)
{
    Shape shape = piece.build(detail);
    for (Vec3& point : shape.points)
        point = Vec3(piece.placement * Vec4(point, 1.0f));
    if (glm::determinant(piece.placement) < 0.0f) {
        for (auto& triangle : shape.triangles)
            std::swap(triangle[1], triangle[2]);
    }
    return shape;
}

/// For each point, the normals of the faces that meet there, as long as the faces are large.
std::vector<std::vector<Vec3>> FacesAround(const Shape& shape, std::vector<Vec3>& faceNormals)
{
    std::vector<std::vector<Vec3>> around(shape.points.size());
    for (const auto& [a, b, c] : shape.triangles) {
        const Vec3 normal = glm::cross(shape.points[b] - shape.points[a], shape.points[c] - shape.points[a]);
        faceNormals.push_back(Direction(normal));
        for (const int corner : {a, b, c}) {
            // Both halves of a quad count once, or round shapes would be shaded askew.
            const auto same = [&](Vec3 other) {
                return glm::dot(Direction(other), faceNormals.back()) > 0.9999f;
            };
            if (std::ranges::none_of(around[corner], same))
                around[corner].push_back(normal);
        }
    }
    return around;
}

class Baker {
public:
    void Add(const ModelPiece& piece, int skin, Look look)
    {
        const Shape shape = PlacedShape(piece, look.detail);
        std::vector<Vec3> faceNormals;
        const auto around = FacesAround(shape, faceNormals);
        AddSurface(shape, faceNormals, around, piece.bone, piece.paint[skin]);
        if (look.inked && piece.outlined)
            AddOutline(shape, around, piece.bone, kOutlineWidths[static_cast<size_t>(look.detail)]);
    }

    BakedMesh Finish(const SoldierModel& model, FrameRange frames)
    {
        const int rows = static_cast<int>(m_rest.size()) * frames.count / kPoseTextureWidth + 1;
        DataTexture poses{kPoseTextureWidth, rows, {}};
        poses.texels.reserve(static_cast<size_t>(kPoseTextureWidth * rows));
        for (int frame = frames.first; frame < frames.first + frames.count; ++frame) {
            const std::vector<Mat4> pose = model.Pose(frame);
            for (const RestVertex& vertex : m_rest) {
                const Mat4& bone = pose[vertex.bone];
                poses.texels.emplace_back(Vec3(bone * Vec4(vertex.position, 1.0f)),
                                          PackNormal(Vec3(bone * Vec4(vertex.normal, 0.0f))));
            }
        }
        poses.texels.resize(static_cast<size_t>(kPoseTextureWidth * rows));

        const Vec4 layout{m_rest.size(), model.FirstFrame(SoldierModel::ClipCount), frames.first,
                          frames.count};
        return {std::make_shared<Mesh>(std::move(m_mesh)), std::make_shared<DataTexture>(std::move(poses)),
                layout};
    }

private:
    struct RestVertex {
        Vec3 position;
        Vec3 normal;
        int bone;
    };

    uint32_t AddVertex(const RestVertex& vertex, const Paint& paint)
    {
        m_rest.push_back(vertex);
        m_mesh.vertices.push_back(
            {.color = ToRgba8(Color(paint.color, paint.team)), .uv = {paint.gloss, paint.glow}});
        return static_cast<uint32_t>(m_rest.size() - 1);
    }

    void AddSurface(const Shape& shape, const std::vector<Vec3>& faceNormals,
                    const std::vector<std::vector<Vec3>>& around, int bone, const Paint& paint)
    {
        const float smoothFrom = std::cos(glm::radians(shape.crease));
        std::vector<std::vector<uint32_t>> verticesAt(shape.points.size());
        for (size_t face = 0; face < shape.triangles.size(); ++face) {
            for (const int point : shape.triangles[face]) {
                Vec3 sum{0.0f};
                for (const Vec3 other : around[point]) {
                    if (glm::dot(Direction(other), faceNormals[face]) >= smoothFrom)
                        sum += other;
                }
                const Vec3 normal = Direction(sum);
                auto& known = verticesAt[point];
                auto vertex = std::ranges::find(known, normal, [&](uint32_t i) { return m_rest[i].normal; });
                if (vertex == known.end())
                    vertex = known.insert(vertex, AddVertex({shape.points[point], normal, bone}, paint));
                m_mesh.indices.push_back(*vertex);
            }
        }
    }

    /// A slightly larger shell turned inside out: only its far side is drawn, and shows as a line of ink.
    void AddOutline(const Shape& shape, const std::vector<std::vector<Vec3>>& around, int bone, float width)
    {
        const auto first = static_cast<uint32_t>(m_rest.size());
        for (size_t point = 0; point < shape.points.size(); ++point) {
            Vec3 sum{0.0f};
            for (const Vec3 normal : around[point])
                sum += Direction(normal);
            AddVertex({shape.points[point] + Direction(sum) * width, Direction(sum), bone}, kInk);
        }
        for (const auto& [a, b, c] : shape.triangles) {
            for (const int corner : {a, c, b})
                m_mesh.indices.push_back(first + static_cast<uint32_t>(corner));
        }
    }

    Mesh m_mesh;
    std::vector<RestVertex> m_rest;
};

} // namespace

BakedMesh BakedMesh::Bake(const SoldierModel& model, int skin, Look look, FrameRange frames)
{
    Baker baker;
    for (const ModelPiece& piece : model.pieces) {
        if (piece.skins[skin] && piece.details[static_cast<size_t>(look.detail)])
            baker.Add(piece, skin, look);
    }
    return baker.Finish(model, frames);
}

void BakedMesh::Dress(InstanceBatch& batch, const Material& material) const
{
    batch.mesh = mesh;
    batch.material = material;
    batch.material.data = poses;
    batch.material.uniforms["u_layout"] = layout;
}

Instance PosedInstance(const Mat4& transform, float animFrame)
{
    return {.transform = transform, .params = {animFrame, 0.0f, 0.0f, 0.0f}};
}

} // namespace fc
