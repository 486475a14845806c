/*
 * Makes the quad and the translucent material of a ground shadow; the quad's uv is 0 in the middle
 * and reaches -1 and 1 at the corners.
 */
#include "battle/drawing/BlobShadow.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace fc {
namespace {

constexpr float kRadius = 0.58f;
constexpr Vec3 kCentre{0.12f, 0.0f, 0.04f};
constexpr Color kShadowColor = Rgb(0x1d3a3a, 0.36f);

} // namespace

std::shared_ptr<const Mesh> MakeBlobShadowMesh()
{
    Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
    // Around kCentre, x runs from 0.12 - 0.58 = -0.46 to 0.70, and z from -0.54 to 0.62.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        mesh.vertices.push_back(
            {.position = kCentre + Vec3(corner.x, 0.0f, corner.y) * kRadius, .uv = corner});
    return std::make_shared<Mesh>(std::move(mesh));
}

std::shared_ptr<const Material> MakeBlobShadowMaterial()
{
    Material material = Material::Translucent(DrawOrder::Shadows);
    material.shader = "blob";
    material.color = kShadowColor;
    return std::make_shared<Material>(std::move(material));
}

} // namespace fc
