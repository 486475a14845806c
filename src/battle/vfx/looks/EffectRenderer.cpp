/*
 * Finds the look of each database entry once, in database order, so that an effect's entry number
 * leads straight to its look. Begin comes before any Add because it empties the picture.
 */
#include "battle/vfx/looks/EffectRenderer.h"

#include "battle/vfx/VFXObjectPool.h"
#include "engine/Engine.h"

namespace fc {

EffectRenderer::EffectRenderer(Node& node, const VFXObjectPool& pool)
    : Drawable(node), m_pool(pool), m_looks(GetEngine().assets)
{
    for (const VFXDatabase::VFXDBEntry& entry : pool.dataBase.entries)
        m_lookOfEntry.push_back(&m_looks.Get(entry.name));
}

void EffectRenderer::Collect(const Viewpoint& viewpoint, DrawList& batches)
{
    m_looks.Begin(viewpoint.Pose());
    m_pool.ForEachEffect([this](const Effect& effect) { m_looks.Add(*m_lookOfEntry[effect.entry], effect); });
    m_looks.Collect(batches);
}

} // namespace fc
