#pragma once

#include "core/services/ILevelService.h"
#include "engine/render/Drawable.h"

#include <map>

namespace fc {

struct GPUAnimationAsset;
struct Look;

/// Draws every unit of the battle: one instanced draw for each type, skin and side that is present, and one
/// for all the shadows. It only reads the units.
class SoldierRenderManager : public Drawable, public SceneSingleton<SoldierRenderManager> {
public:
    explicit SoldierRenderManager(Node& node) : Drawable(node), SceneSingleton(this) {}

    /// Units with the same key are drawn together.
    static std::string GetDrawUnitKey(SoldierType type, int skin, bool local, bool ghost);

    /// The list belongs to a service, and so outlives the scene.
    void Init(const SoldierUnitList& units) { m_units = &units; }

    /// All units grow from nothing together.
    void DoSoldierPop();

    void Collect(const Viewpoint& viewpoint, DrawList& batches) override;

private:
    struct DrawUnit {
        explicit DrawUnit(const SoldierUnit& first);

        void Clear() { batch.instances.clear(); }
        /// Chooses the mesh and the material for this picture.
        void Flush(const Look& look);

        const GPUAnimationAsset& asset;
        std::size_t skin;
        bool local;
        bool ghost;
        bool hero;
        InstanceBatch batch;
    };

    /// Sorts the units into their batches.
    void Render();
    void CollectShadows(DrawList& batches);

    const SoldierUnitList* m_units = nullptr;
    std::map<std::string, DrawUnit> m_drawUnit;
    InstanceBatch m_drawBlobShadow;
    float m_soldierScale = 1.0f;
    TweenHandle m_pop;
};

} // namespace fc
