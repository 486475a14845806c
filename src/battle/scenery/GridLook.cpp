/*
 * Builds the battle board's two meshes from pieces in one XML file: the board with its chequered
 * cells, drawn opaque, and the highlight, drawn with blending.
 */
#include "battle/scenery/GridLook.h"

#include "battle/field/BattleZoneProp.h"
#include "engine/Engine.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace fc {
namespace {

/// The pieces are authored lying flat; a quad has them in its own x and y.
Mat4 OnQuad(Vec2 centre, Vec2 size)
{
    return Compose(Vec3(centre, 0), FromEuler({-90, 0, 0}), {size.x, 1, size.y});
}

void Show(Node& quad, Mesh mesh, BlendMode blend)
{
    quad.Add<MeshRenderer>(
        std::make_shared<Mesh>(std::move(mesh)),
        Material{.shader = "unlit", .state = {blend, DepthMode::Off}, .order = DrawOrder::Board});
}

} // namespace

void AddGridLook(BattleZoneProp& zone)
{
    const Element file = Element::Load(zone.GetEngine().assets, "scenery/grid.xml");
    const MeshLibrary pieces(file);
    const Vec2 cell = 1.0f / Vec2(zone.xNum, zone.zNum);

    MeshBuilder builder;
    builder.transform = OnQuad(Vec2(0), Vec2(1));
    // Depth is off for this mesh, so its triangles cover each other in the order they are
    // appended: the board must come before the cells.
    builder.Append(*pieces.Get("board", file));
    for (int row = 0; row < zone.zNum; ++row) {
        for (int column = 0; column < zone.xNum; ++column) {
            // The quad spans -0.5 to 0.5. With 10 columns a cell is 0.1 wide, and column 0 is
            // centred at -0.45.
            builder.transform = OnQuad((Vec2(column, row) + 0.5f) * cell - 0.5f, cell);
            builder.Append(*pieces.Get((row + column) % 2 == 0 ? "lightCell" : "darkCell", file));
        }
    }
    Show(zone.quadUnit, builder.Build(), BlendMode::Opaque);

    // The loop left the transform on the last cell, so it is set back to the whole quad.
    builder.transform = OnQuad(Vec2(0), Vec2(1));
    builder.Append(*pieces.Get("highlight", file));
    Show(zone.hlightQuad, builder.Build(), BlendMode::Alpha);
}

} // namespace fc
