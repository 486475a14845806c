/*
 * Paints still pictures of soldiers. `PaintSoldier` places a single instance before a fixed
 * viewpoint, dresses it in the showcase mesh and the local side's material, and captures the
 * result. `AddPortraits` registers callbacks that do this with each model's portrait framing.
 */
#include "battle/preview/SoldierPicture.h"

#include "battle/models/SoldierAnimDataBase.h"
#include "battle/models/SoldierMesh.h"
#include "engine/base/EnumNames.h"
#include "engine/render/BatchRenderer.h"
#include "engine/render/SpriteLibrary.h"

#include <fmt/format.h>

namespace fc {
namespace {

constexpr float kPortraitSize = 256.0f;

} // namespace

Bitmap PaintSoldier(BatchRenderer& renderer, const GPUAnimationAsset& asset, int skin,
                    const ModelFraming& framing, int pixels, const Color& background)
{
    // The frame as a share of all baked frames: a start of 93 out of 124 gives 0.75.
    const float pose = static_cast<float>(asset.winFrameStart) / static_cast<float>(asset.animFrameSum);
    InstanceBatch batch{.instances = {PosedInstance(framing.Fit(), pose)}};
    // `Bake` leaves the shape out of the mesh's store, so it lasts no longer than the picture
    // needs it.
    asset.mesh[skin]->Bake({Detail::Showcase}).Dress(batch, *asset.localMaterial[skin]);
    // At this distance the lens spans 2 x 3.157 x tan(9 degrees), about 1 unit, which is the
    // square that `Fit` fills.
    const auto viewpoint =
        Viewpoint::LookAt(-kForward * kPictureDistance, Vec3(0.0f), kPictureFieldOfView, 1.0f);
    return renderer.Capture({&batch}, viewpoint, pixels, pixels, background);
}

void AddPortraits(SpriteLibrary& sprites, const SoldierAnimDataBase& models)
{
    for (const SoldierAnimDataBase::Entry& entry : models.entries) {
        const std::string name = fmt::format("portraits/{}", NameOf(entry.type));
        for (int skin = 0; skin < kSkinCount; ++skin) {
            // The callback keeps its own copy of the asset, whose shared pointers hold the mesh
            // and material for as long as the sprite may be painted.
            const auto paint = [asset = entry.asset, skin](BatchRenderer& renderer, int pixels) {
                return PaintSoldier(renderer, asset, skin, asset.mesh[skin]->Model().portrait, pixels);
            };
            sprites.Add(fmt::format("{}_{}", name, skin), Vec2(kPortraitSize), paint);
            if (skin == 0)
                sprites.Add(name, Vec2(kPortraitSize), paint);
        }
    }
}

} // namespace fc
