/*
 * Builds the drawing data of each soldier type up front. The constructor reads a model through the
 * kit and turns it into an asset: a mesh per skin, materials for both sides and for ghosts, and
 * the place and speed of each clip within the baked frames. The meshes of a type share one model
 * and do their own baking later. `Get` only looks up a finished entry.
 */
#include "battle/models/SoldierAnimDataBase.h"

#include "battle/models/ModelKit.h"
#include "battle/models/SoldierMesh.h"
#include "engine/base/Error.h"

#include <algorithm>

namespace fc {
namespace {

const Color kPlayerColor{0.20f, 0.57f, 0.98f, 1.0f};
const Color kEnemyColor{0.95f, 0.27f, 0.26f, 1.0f};
/// What a ghost's colours fade toward, and how far.
const Color kGhostPallor{0.80f, 0.95f, 1.0f, 0.52f};
constexpr float kGhostOpacity = 0.76f;

std::shared_ptr<const Material> SideMaterial(const Color& team)
{
    return std::make_shared<Material>(
        Material{.shader = "soldier", .color = team, .uniforms = {{"u_pallor", Vec4(0.0f)}}});
}

std::shared_ptr<const Material> GhostMaterial()
{
    return std::make_shared<Material>(Material{.shader = "soldier",
                                               .state = {.blend = BlendMode::Alpha},
                                               .order = DrawOrder::Translucent,
                                               .color = Color(Vec3(kPlayerColor), kGhostOpacity),
                                               .uniforms = {{"u_pallor", kGhostPallor}}});
}

GPUAnimationAsset MakeAsset(const std::shared_ptr<const SoldierModel>& model)
{
    GPUAnimationAsset asset;
    // `SideMaterial` runs once here and its pointer fills the slots, so the skins of a side share
    // one material object.
    asset.localMaterial.assign(kSkinCount, SideMaterial(kPlayerColor));
    asset.remoteMaterial.assign(kSkinCount, SideMaterial(kEnemyColor));
    asset.ghostMaterial.assign(kSkinCount, GhostMaterial());
    for (int skin = 0; skin < kSkinCount; ++skin)
        asset.mesh.push_back(std::make_shared<SoldierMesh>(model, skin));
    asset.blobShadowScale = Vec3(model->shadow);

    const auto describe = [&](int clip, int& start, int& frames, float& speed) {
        start = model->FirstFrame(clip);
        frames = model->clips[clip].frames;
        // Frames per second: 30 frames over 1.5 seconds give 20.
        speed = static_cast<float>(frames) / model->clips[clip].seconds;
    };
    describe(SoldierModel::Idle, asset.idleFrameStart, asset.idleFrame, asset.idleSpeed);
    describe(SoldierModel::Run, asset.runFrameStart, asset.runFrame, asset.runSpeed);
    describe(SoldierModel::Attack, asset.attackFrameStart, asset.attackFrame, asset.attackSpeed);
    describe(SoldierModel::Win, asset.winFrameStart, asset.winFrame, asset.winSpeed);
    // Counts the closing pose of each clip too. A frame divided by this sum is the pose that
    // instances are drawn with, so both must use the same layout.
    asset.animFrameSum = model->FirstFrame(SoldierModel::ClipCount);
    return asset;
}

} // namespace

SoldierAnimDataBase::SoldierAnimDataBase(const Assets& assets)
{
    const ModelKit kit(assets);
    for (const SoldierType type : kSoldierTypes)
        entries.push_back({type, MakeAsset(std::make_shared<SoldierModel>(kit.Read(NameOf(type))))});
}

const GPUAnimationAsset& SoldierAnimDataBase::Get(SoldierType type) const
{
    // A linear search over a short list, and a type without an entry throws instead of returning
    // an empty asset.
    const auto entry = std::ranges::find(entries, type, &Entry::type);
    if (entry == entries.end())
        throw Error("Soldier type {} has no model", static_cast<int>(type));
    return entry->asset;
}

} // namespace fc
