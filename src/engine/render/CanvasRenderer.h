#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/canvas/CanvasDrawList.h"
#include "engine/render/canvas/GlyphAtlas.h"
#include "engine/render/canvas/ImageMesh.h"
#include "engine/render/canvas/SpriteAtlas.h"

namespace fc {

class Text;
class Widget;

/// Draws an engine's widgets, which it only reads, as the last pass of a `Renderer`.
class CanvasRenderer {
public:
    CanvasRenderer(const Engine& engine, Renderer& renderer);
    CanvasRenderer(const CanvasRenderer&) = delete;
    ~CanvasRenderer();

    SpriteAtlas& Sprites() { return m_sprites; }
    GlyphAtlas& Glyphs() { return m_glyphs; }

private:
    /// What a widget takes from those above it.
    struct Inherited {
        /// From the widget's own space to pixels of the viewport.
        Mat4 toPixels{1};
        Rect clip;
        float alpha = 1;
        bool greyed = false;

        Vec2 Place(Vec2 local) const;
        /// Pixels to a unit of the widget's own space.
        float Density() const;
        PixelRect PixelClip() const;
    };

    /// One coat of a text: its glyphs grown by `spread` and moved down by `drop`, both in ems.
    struct Coat {
        float spread = 0;
        float drop = 0;
        /// In place of the glyphs' own colours.
        std::optional<Color> color;
    };

    /// Fills the draw list, and answers whether a curtain hides the world.
    bool Plan(const PixelRect& viewport);
    void AddWidget(const Widget& widget, Inherited inherited);
    void AddImage(const Image& image, const Inherited& inherited);
    void AddRectangle(const Image& image, Color color, const Inherited& inherited);
    bool CoversScreen(const Image& image, const Inherited& inherited) const;
    TextureRegion FindPicture(const Sprite& sprite, float density);
    void AddText(const Text& text, const Inherited& inherited);
    void AddCoat(const Text& text, const Coat& coat, const Inherited& inherited);
    void Submit(CanvasDrawList::Shader shader, const Texture* texture, const Inherited& inherited);

    const Engine& m_engine;
    Renderer& m_renderer;
    SpriteAtlas m_sprites;
    GlyphAtlas m_glyphs;
    CanvasDrawList m_drawList;
    ImageMesh m_mesh;
    std::vector<CanvasVertex> m_vertices;
    bool m_curtained = false;
};

} // namespace fc
