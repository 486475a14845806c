#pragma once

#include "battle/scenery/LandscapeBuilder.h"
#include "engine/render/Drawable.h"

namespace fc {

/// The meadow, its tracks and woods, and the crag with its keep, in three draws of just what is in view.
class Landscape : public Drawable {
public:
    /// Reads and checks the authored files. The meshes are built when the first picture is taken.
    explicit Landscape(Node& node);

    /// What a camera should show where there is no land.
    const Color& Sky() const { return m_plan.sky; }

    void Collect(const Viewpoint& viewpoint, DrawList& batches) override;

private:
    /// Pieces of one material. Those in view are joined into one mesh, anew whenever the choice changes.
    struct Layer {
        void Choose(const Frustum& frustum);

        InstanceBatch batch;
        std::vector<LandscapePiece> pieces{};
        std::vector<const LandscapePiece*> chosen{};
    };

    void Build();

    LandscapePlan m_plan;
    std::vector<Layer> m_layers;
    Mat4 m_chosenFor{0.0f};
};

} // namespace fc
