#include "battle/models/SoldierMesh.h"

namespace fc {

const BakedMesh& SoldierMesh::Baked(Detail detail)
{
    std::optional<BakedMesh>& baked = m_baked[static_cast<size_t>(detail)];
    if (!baked) {
        const int first = detail == Detail::Showcase ? m_model->FirstFrame(SoldierModel::Win) : 0;
        const int end = m_model->FirstFrame(SoldierModel::ClipCount);
        baked = BakedMesh::Bake(*m_model, m_skin, detail, {first, end - first});
    }
    return *baked;
}

} // namespace fc
