#pragma once

#include "battle/models/BakedMesh.h"

#include <map>

namespace fc {

/// One skin of a model. Each look is baked when it is first drawn, so a game without a window bakes
/// nothing.
class SoldierMesh {
public:
    SoldierMesh(std::shared_ptr<const SoldierModel> model, int skin) : m_model(std::move(model)), m_skin(skin)
    {
    }

    const SoldierModel& Model() const { return *m_model; }

    /// Kept for the next time.
    const BakedMesh& Baked(Look look);
    BakedMesh Bake(Look look);

private:
    std::shared_ptr<const SoldierModel> m_model;
    int m_skin;
    std::shared_ptr<const DataTexture> m_poses;
    std::map<Look, BakedMesh> m_baked;
};

} // namespace fc
