/*
 * Turns the list of units into instanced draws, afresh for each picture. Collect first lets Render
 * sort the units by key into batches, then picks a level of detail from the triangle budget,
 * dresses the batches that have instances and adds the shadows last. The batches stay in a map
 * between pictures, so the draw list can point at them and a mesh is only changed when the detail
 * does.
 */
#include "battle/drawing/SoldierRenderManager.h"

#include "battle/field/BattleZoneProp.h"
#include "battle/models/SoldierMesh.h"
#include "battle/units/SoldierUnit.h"
#include "engine/base/EnumNames.h"

#include <fmt/format.h>

#include <algorithm>

namespace fc {
namespace {

constexpr float kPopSeconds = 0.3f;
/// A dying unit that has shrunk to this is gone.
constexpr float kVanishedScale = 0.01f;
/// About what an outlined soldier costs.
constexpr std::ptrdiff_t kCloseTriangles = 2000;
constexpr std::ptrdiff_t kCrowdTriangles = 280;
/// In a crowd, heroes keep their close detail while they need no more than one part in so many of the budget.
constexpr std::ptrdiff_t kHeroShare = 6;

/// The finest look that the budget allows for so many soldiers.
Look LookFor(std::ptrdiff_t soldiers, std::ptrdiff_t triangleBudget)
{
    // With a budget of 100000, up to 50 soldiers are drawn close. Beyond that the crowd mesh is
    // used, inked up to 357 soldiers (357 * 280 = 99960) and plain from there on.
    if (soldiers * kCloseTriangles <= triangleBudget)
        return {Detail::Close};
    return {Detail::Crowd, soldiers * kCrowdTriangles <= triangleBudget};
}

} // namespace

// The skin is limited by the asset's mesh count, so asset must stay declared before skin, and an
// asset needs at least one mesh.
SoldierRenderManager::DrawUnit::DrawUnit(const SoldierUnit& first)
    : asset(first.animationAsset), skin(std::min<std::size_t>(first.prop.skin, asset.mesh.size() - 1)),
      local(first.local), ghost(first.ghost), hero(first.IsHero())
{
}

void SoldierRenderManager::DrawUnit::Flush(const Look& look)
{
    // A ghost whose skin has no ghost material falls back to the ordinary one of its side.
    const bool pale = ghost && skin < asset.ghostMaterial.size();
    const auto& materials = pale ? asset.ghostMaterial : local ? asset.localMaterial : asset.remoteMaterial;
    const BakedMesh& baked = asset.mesh[skin]->Baked(look);
    if (batch.mesh != baked.mesh)
        baked.Dress(batch, *materials[skin]);
}

std::string SoldierRenderManager::GetDrawUnitKey(SoldierType type, int skin, bool local, bool ghost)
{
    return fmt::format("{}/{}/{:d}/{:d}", NameOf(type), skin, local, ghost);
}

void SoldierRenderManager::DoSoldierPop()
{
    m_soldierScale = 0.0f;
    // OutBack runs past 1 before it settles, so the units swell a little beyond full size;
    // squaring makes that stronger, as 1.1 becomes 1.21.
    const auto grow = [this](float x) { m_soldierScale = x * x; };
    Animate(m_pop, Tween::Value(0.0f, 1.0f, kPopSeconds, grow).With(Ease::OutBack));
}

void SoldierRenderManager::Collect(const Viewpoint& viewpoint, DrawList& batches)
{
    if (!m_units)
        return;
    Render();

    // The dead count too, so that nobody changes looks in the middle of a fight.
    const Look look = LookFor(std::ssize(*m_units), viewpoint.triangleBudget);
    const auto heroes = std::ranges::count_if(*m_units, [](const auto& unit) { return unit->IsHero(); });
    // With a budget of 120000, up to 10 heroes stay close (10 * 6 * 2000).
    const bool heroesClose = heroes * kHeroShare * kCloseTriangles <= viewpoint.triangleBudget;

    for (auto& [key, drawUnit] : m_drawUnit) {
        if (drawUnit.batch.instances.empty())
            continue;
        // Heroes take their ink from the crowd's look, so both are outlined or neither is.
        drawUnit.Flush(drawUnit.hero && heroesClose ? Look{Detail::Close, look.inked} : look);
        batches.push_back(&drawUnit.batch);
    }
    CollectShadows(batches);
}

void SoldierRenderManager::Render()
{
    // Only the instances go. The entries keep their mesh and material for the next picture.
    for (auto& [key, drawUnit] : m_drawUnit)
        drawUnit.Clear();
    m_drawBlobShadow.instances.clear();

    for (const auto& unit : *m_units) {
        if (unit->currState == AIState::Death && unit->soldierScale.x <= kVanishedScale)
            continue;

        // A DrawUnit is built only for a new key and copies its traits from that first unit, so
        // whatever its constructor reads must be the same for all units that share the key.
        DrawUnit& drawUnit = m_drawUnit.try_emplace(unit->drawUnitKey, *unit).first->second;
        const Mat4 body = Compose(unit->soldierPos, unit->soldierRot, unit->soldierScale * m_soldierScale);
        drawUnit.batch.instances.push_back(PosedInstance(body, unit->animV));

        const Vec3 shadowSize = drawUnit.asset.blobShadowScale * m_soldierScale * unit->maxSize.x;
        m_drawBlobShadow.instances.push_back({Compose(unit->decalShadowPos(), kNoRotation, shadowSize)});
    }
}

void SoldierRenderManager::CollectShadows(DrawList& batches)
{
    const BattleZoneProp* zone = BattleZoneProp::instance;
    if (!zone || !zone->blobShadowMesh || !zone->blobShadowMaterial || m_drawBlobShadow.instances.empty())
        return;

    m_drawBlobShadow.mesh = zone->blobShadowMesh;
    m_drawBlobShadow.material = *zone->blobShadowMaterial;
    batches.push_back(&m_drawBlobShadow);
}

} // namespace fc
