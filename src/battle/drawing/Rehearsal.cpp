/*
 * Draws one instance of each hero, of two enemy types and of a blob shadow, and takes every effect
 * in the pool's database when it is constructed.
 */
#include "battle/drawing/Rehearsal.h"

#include "battle/field/BattleZoneProp.h"
#include "battle/models/SoldierMesh.h"
#include "battle/vfx/VFXObjectPool.h"
#include "core/data/SoldierTypeGenerator.h"

namespace fc {

Rehearsal::Rehearsal(Node& node) : Drawable(node)
{
    // The effect pool must exist by now, while the battle zone is first needed in Collect.
    for (const auto& entry : VFXObjectPool::instance->dataBase.entries)
        m_effects.emplace_back().Take(entry.name, true);
}

void Rehearsal::Collect(const Viewpoint&, DrawList& batches)
{
    // Filled on the first call and then left alone: the draw list receives pointers into this
    // vector, and growing it later would invalidate them.
    if (m_batches.empty())
        AddSoldiers();
    for (const InstanceBatch& batch : m_batches)
        batches.push_back(&batch);
}

void Rehearsal::AddSoldiers()
{
    const BattleZoneProp& zone = *BattleZoneProp::instance;
    const auto add = [&](SoldierType type, int skin) {
        const GPUAnimationAsset& asset = zone.GetSoldierAnim(type);
        InstanceBatch& batch = m_batches.emplace_back();
        asset.mesh[skin]->Baked({Detail::Close}).Dress(batch, *asset.localMaterial[skin]);
        batch.instances = {PosedInstance(Mat4(1), 0)};
    };
    for (const SoldierType hero : SoldierTypeGenerator::heros)
        add(hero, kSkinCount - 1);
    for (const SoldierType enemy : {SoldierType::JianShi, SoldierType::GongBing})
        add(enemy, 0);
    if (zone.blobShadowMaterial)
        m_batches.push_back({zone.blobShadowMesh, *zone.blobShadowMaterial, {Instance{}}});
}

} // namespace fc
