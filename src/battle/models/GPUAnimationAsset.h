#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <vector>

namespace fc {

class SoldierMesh;
struct Material;

/// The baked looks and clips of one soldier type. It is plain data: holding one needs no GL context.
///
/// The clips lie one after another along the baked frames, so a pose is one number in 0..1:
/// (frame inside the clip + first frame of the clip) / animFrameSum. Each clip is followed by its closing
/// pose, which makes every frame from 0 up to and including the clip's count valid. Speeds are in frames a
/// second.
struct GPUAnimationAsset {
    /// Every attack clip strikes, or lets its missile go, this far through.
    static constexpr float kHitMoment = 0.5f;

    // One entry a skin.
    std::vector<std::shared_ptr<const Material>> localMaterial;
    std::vector<std::shared_ptr<const Material>> remoteMaterial;
    std::vector<std::shared_ptr<const Material>> ghostMaterial;
    std::vector<std::shared_ptr<SoldierMesh>> mesh;

    Vec3 blobShadowScale{1.0f};

    int animFrameSum = 64;

    int idleFrameStart = 0;
    int idleFrame = 12;
    float idleSpeed = 8.0f;

    int runFrameStart = 13;
    int runFrame = 12;
    float runSpeed = 24.0f;

    int attackFrameStart = 26;
    int attackFrame = 20;
    float attackSpeed = 28.0f;

    int winFrameStart = 47;
    int winFrame = 16;
    float winSpeed = 16.0f;
};

} // namespace fc
