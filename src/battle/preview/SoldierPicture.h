#pragma once

#include "battle/models/GPUAnimationAsset.h"
#include "engine/render/Bitmap.h"

namespace fc {

class BatchRenderer;
class SoldierAnimDataBase;
class SpriteLibrary;
struct ModelFraming;

/// The lens of portraits and of the preview: from this far, a square of size 1 fills the picture.
constexpr float kPictureFieldOfView = 18.0f;
constexpr float kPictureDistance = 3.157f;

/// A square picture of a soldier in the player's colours, in the first pose of its victory.
Bitmap PaintSoldier(BatchRenderer& renderer, const GPUAnimationAsset& asset, int skin,
                    const ModelFraming& framing, int pixels, const Color& background = Color(0.0f));

/// Names the sprites "portraits/<SoldierType>_<skin>", and "portraits/<SoldierType>" for the first skin. Each
/// is painted when it is first drawn.
void AddPortraits(SpriteLibrary& sprites, const SoldierAnimDataBase& models);

} // namespace fc
