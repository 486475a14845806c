#include "battle/models/SoldierMesh.h"

namespace fc {

const BakedMesh& SoldierMesh::Baked(Look look)
{
    BakedMesh& baked = m_baked[look];
    if (!baked.mesh) {
        const int first = look.detail == Detail::Showcase ? m_model->FirstFrame(SoldierModel::Win) : 0;
        const int end = m_model->FirstFrame(SoldierModel::ClipCount);
        baked = BakedMesh::Bake(*m_model, m_skin, look, {first, end - first});
    }
    return baked;
}

} // namespace fc
