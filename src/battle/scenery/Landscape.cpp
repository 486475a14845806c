/*
 * Draws the landscape as three layers, each a single mesh joined from the pieces in view. Collect
 * builds the layers on its first call, has each choose its pieces again when the camera's matrix
 * has changed, and puts their batches on the draw list.
 */
#include "battle/scenery/Landscape.h"

#include "engine/Engine.h"

namespace fc {

Landscape::Landscape(Node& node) : Drawable(node), m_plan(LandscapePlan::Load(GetEngine().assets)) {}

void Landscape::Collect(const Viewpoint& viewpoint, DrawList& batches)
{
    if (m_layers.empty())
        Build();

    const Mat4 viewProjection = viewpoint.projection * viewpoint.view;
    for (Layer& layer : m_layers) {
        if (viewProjection != m_chosenFor)
            layer.Choose(Frustum(viewpoint));
        batches.push_back(&layer.batch);
    }
    // Stored after the loop, so that all layers compare with the old view. A camera at rest then
    // costs no frustum tests.
    m_chosenFor = viewProjection;
}

void Landscape::Build()
{
    // The ground is flat and drawn first, so it needs no depth, and nothing laid on it can flicker.
    const Material ground{.shader = "unlit", .state = {.depth = DepthMode::Off}, .order = DrawOrder::Ground};
    Material shadows = Material::Translucent(DrawOrder::Ground);
    shadows.state.depth = DepthMode::Off;

    LandscapePieces pieces = BuildLandscape(m_plan);
    // One default instance is enough, since the pieces are already in world space.
    m_layers.push_back({{nullptr, ground, {Instance{}}}, std::move(pieces.ground)});
    m_layers.push_back({{nullptr, shadows, {Instance{}}}, std::move(pieces.shadows)});
    m_layers.push_back({{nullptr, Material{}, {Instance{}}}, std::move(pieces.props)});
}

void Landscape::Layer::Choose(const Frustum& frustum)
{
    std::vector<const LandscapePiece*> inView;
    for (const LandscapePiece& piece : pieces)
        if (frustum.Touches(piece.boxMin, piece.boxMax))
            inView.push_back(&piece);
    if (inView == chosen)
        return;

    chosen = std::move(inView);
    auto mesh = std::make_shared<Mesh>();
    for (const LandscapePiece* piece : chosen) {
        // Each piece counts its indices from 0. After 120 joined vertices, a piece's index 3 must
        // become 123.
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(), piece->mesh.vertices.begin(), piece->mesh.vertices.end());
        for (const std::uint32_t index : piece->mesh.indices)
            mesh->indices.push_back(first + index);
    }
    batch.mesh = std::move(mesh);
}

} // namespace fc
