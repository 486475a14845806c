/*
 * Bakes the shape of one skin for each look on demand and keeps it, while a single pose texture,
 * made at the first bake, serves all looks.
 */
#include "battle/models/SoldierMesh.h"

namespace fc {

const BakedMesh& SoldierMesh::Baked(Look look)
{
    BakedMesh& baked = m_baked[look];
    if (!baked.mesh)
        baked = Bake(look);
    return baked;
}

BakedMesh SoldierMesh::Bake(Look look)
{
    if (!m_poses)
        m_poses = BakePoses(*m_model);
    return {BakeShape(*m_model, m_skin, look), m_poses};
}

} // namespace fc
