/*
 * Offers its mesh to the draw list as a batch with one instance, placed by the node's world
 * matrix.
 */
#pragma once

#include "engine/render/Drawable.h"

namespace fc {

/// Shows one mesh where its node is.
class MeshRenderer : public Drawable {
public:
    MeshRenderer(Node& node, std::shared_ptr<const Mesh> mesh, Material material = {})
        : Drawable(node), m_batch{std::move(mesh), std::move(material)}
    {
    }

    void Collect(const Viewpoint&, DrawList& batches) override
    {
        // The list receives a pointer to this member, so it must stay alive and unchanged until
        // drawn.
        m_batch.instances = {{.transform = GetNode().WorldMatrix()}};
        batches.push_back(&m_batch);
    }

private:
    InstanceBatch m_batch;
};

} // namespace fc
