/*
 * Walks the widget tree once per plan and turns images and texts into textured triangles in
 * viewport pixels. Each widget passes its transform, clip, alpha and greying down by value, and is
 * drawn before its children, so that they lie on top. The triangles gather in one shared vertex
 * list, which Submit moves to the draw list with a shader, texture and clip. The renderer reaches
 * all this through two hooks: the plan fills the draw list and reports whether a curtain hides the
 * world, and the overlay flushes it, so the plan has to come first.
 */
#include "engine/render/CanvasRenderer.h"

#include "engine/Engine.h"
#include "engine/text/GlyphField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace fc {
namespace {

// Half a step of an 8-bit channel; any alpha below it would round to 0.
constexpr float kInvisible = 0.5f / 255;
/// In ems. Beyond it a distance field has nothing left to smooth the edge with.
constexpr float kWidestOutline = GlyphField::kSpread * 0.85f;
/// Of the shadow of a text that has no outline to continue.
constexpr float kBareShadowOpacity = 0.4f;

/// Lighter than the grey of pictures, so that a label still stands out from its button.
Color GreyedOut(Color color)
{
    // The weights add up to 1, so white has brightness 1 and turns into (0.92, 0.90, 1.0), a
    // faintly bluish grey.
    const float brightness = glm::dot(Vec3(color), Vec3(0.30f, 0.55f, 0.15f));
    return {brightness * Vec3(0.92f, 0.90f, 1.0f), color.a};
}

Rgba8 Premultiplied(Color color)
{
    color = glm::clamp(color, 0.0f, 1.0f);
    // The 1 in the fourth place turns into the alpha itself, and the 0.5 rounds to the nearest
    // byte. Red 1, green 0.5 and alpha 0.5 give the bytes 128, 64 and 128.
    const glm::u8vec4 bytes(Vec4(Vec3(color), 1) * color.a * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

} // namespace

Vec2 CanvasRenderer::Inherited::Place(Vec2 local) const
{
    return Vec2(toPixels[0]) * local.x + Vec2(toPixels[1]) * local.y + Vec2(toPixels[3]);
}

float CanvasRenderer::Inherited::Density() const
{
    // The longer axis decides, so a widget stretched 2 by 3 counts as 3 and gets enough detail in
    // both directions.
    return std::max(glm::length(Vec2(toPixels[0])), glm::length(Vec2(toPixels[1])));
}

PixelRect CanvasRenderer::Inherited::PixelClip() const
{
    // The corners are rounded, not the size, so that clips which share an edge meet without a gap.
    // From 10.4 to 20.6 gives pixel 10 and a size of 11.
    const IVec2 min = glm::round(clip.min);
    const IVec2 size = IVec2(glm::round(clip.max)) - min;
    return {min.x, min.y, size.x, size.y};
}

CanvasRenderer::CanvasRenderer(const Engine& engine, Renderer& renderer)
    : m_engine(engine), m_renderer(renderer), m_sprites(renderer.Batches()),
      m_drawList(engine.assets.Path("shaders"))
{
    // Both hooks hold this object's address, so it must stay where it is while they are set.
    renderer.planOverlay = [this](const PixelRect& viewport) { return Plan(viewport); };
    renderer.overlay = [this](const PixelRect& viewport, DrawStats& stats) {
        m_drawList.Flush(viewport, stats);
    };
}

CanvasRenderer::~CanvasRenderer()
{
    // The renderer must outlive this object, which takes its hooks back here.
    m_renderer.planOverlay = nullptr;
    m_renderer.overlay = nullptr;
}

bool CanvasRenderer::Plan(const PixelRect& viewport)
{
    m_curtained = false;
    m_sprites.BeginFrame();
    m_glyphs.Trim();

    const Vec2 pixels(viewport.width, viewport.height);
    // From canvas units to pixels: a canvas 960 wide in a viewport 1920 wide gives 2 pixels to a
    // unit.
    const Mat4 toPixels = glm::scale(Mat4(1), Vec3(pixels / m_engine.screen.CanvasSize(), 1));
    AddWidget(m_engine.canvas, {.toPixels = toPixels, .clip = {Vec2(0), pixels}});
    return m_curtained;
}

void CanvasRenderer::AddWidget(const Widget& widget, Inherited inherited)
{
    // Alpha multiplies down the tree, so a widget that is too faint ends the walk for its children
    // as well. `inherited` is this call's own copy, and changes to it do not reach the siblings.
    inherited.alpha *= widget.alpha;
    if (!widget.IsActive() || inherited.alpha < kInvisible || widget.scale.x == 0 || widget.scale.y == 0)
        return;
    inherited.toPixels *= widget.LocalMatrix();
    inherited.greyed |= widget.greyed;

    if (const auto* image = dynamic_cast<const Image*>(&widget))
        AddImage(*image, inherited);
    else if (const auto* text = dynamic_cast<const Text*>(&widget))
        AddText(*text, inherited);

    if (widget.clipsChildren) {
        const Rect mask = widget.WorldRect();
        // The mask is in canvas units and needs the same factor as the root transform. It narrows
        // the clip only after the widget itself was added, so it binds the children and not the
        // widget.
        const Vec2 toPixels = Vec2(m_engine.screen.ViewportSize()) / m_engine.screen.CanvasSize();
        inherited.clip = inherited.clip.Intersection({mask.min * toPixels, mask.max * toPixels});
        if (inherited.clip.IsEmpty())
            return;
    }
    // The early return for an empty clip stands above this, which keeps begin and end paired.
    if (widget.unordered)
        m_drawList.BeginUnordered();
    for (const Widget* child : widget.ChildWidgets())
        AddWidget(*child, inherited);
    if (widget.unordered)
        m_drawList.EndUnordered();
}

void CanvasRenderer::AddImage(const Image& image, const Inherited& inherited)
{
    const Color color = image.color * Color(1, 1, 1, inherited.alpha);
    // The mesh is reused from image to image. It must be built before its triangles or
    // magnification are read, here and in AddRectangle.
    m_mesh.Build(image);
    if (color.a < kInvisible || m_mesh.Triangles().empty())
        return;
    if (!image.sprite)
        return AddRectangle(image, color, inherited);

    // What is scaled down is mostly popping in or out, and is about to need its full size.
    const float density = std::max(inherited.Density(), m_engine.screen.PixelsPerUnit());
    TextureRegion picture = FindPicture(*image.sprite, density * m_mesh.Magnification());
    if (!picture.texture)
        return;
    // Only frames and tags reach the edge of their picture.
    if (image.sprite->IsSliced() && inherited.toPixels[0].y != 0)
        picture = SpriteAtlas::Feathered(picture);

    const Rgba8 tint = Premultiplied(color);
    // Pictures hand the greying on to the shader, while plain rectangles and texts mix it into
    // their tint.
    const Vec2 shading(inherited.greyed ? 1 : 0, 0);
    for (const ImageMesh::Corner& corner : m_mesh.Triangles())
        m_vertices.push_back(
            {inherited.Place(corner.position), picture.At(corner.spritePoint), tint, shading});
    Submit(CanvasDrawList::Shader::Image, picture.texture, inherited);
}

void CanvasRenderer::AddRectangle(const Image& image, Color color, const Inherited& inherited)
{
    const Rgba8 tint = Premultiplied(inherited.greyed ? GreyedOut(color) : color);
    // An opaque curtain over the whole viewport hides all that was queued before it, so the list
    // is emptied before the curtain's own triangles go in.
    if (image.curtain && tint.a == 255 && CoversScreen(image, inherited)) {
        m_drawList.Discard();
        m_curtained = true;
    }

    for (const ImageMesh::Corner& corner : m_mesh.Triangles())
        m_vertices.push_back({inherited.Place(corner.position), Vec2(0), tint, Vec2(0)});
    Submit(CanvasDrawList::Shader::Plain, nullptr, inherited);
}

bool CanvasRenderer::CoversScreen(const Image& image, const Inherited& inherited) const
{
    constexpr float kRounding = 0.01f;
    const Rect area = image.LocalRect();
    // Two opposite corners describe the area only while the widget is not rotated, hence the test
    // for upright below. A strip of 0.005 pixels left bare still counts as covered, one of a whole
    // pixel does not.
    const Rect covered = inherited.clip.Intersection({inherited.Place(area.min), inherited.Place(area.max)});
    const Vec2 bare = Vec2(m_engine.screen.ViewportSize()) - covered.Size();
    const bool upright = inherited.toPixels[0].y == 0;
    return upright && image.fillMethod == FillMethod::None && std::max(bare.x, bare.y) < kRounding;
}

TextureRegion CanvasRenderer::FindPicture(const Sprite& sprite, float density)
{
    if (sprite.renderTexture)
        return {m_renderer.FindTexture(sprite.renderTexture)};
    return m_sprites.Find(sprite, density);
}

void CanvasRenderer::AddText(const Text& text, const Inherited& inherited)
{
    // Coat by coat rather than glyph by glyph, so that no outline covers the letter before it.
    const float outline = std::min(text.outline, kWidestOutline);
    // The shadow is grown by the outline's width too, so that it falls from the outlined shape and
    // not from the bare letters.
    if (text.shadow > 0) {
        const Color color = text.outlineColor * Color(1, 1, 1, outline > 0 ? 1 : kBareShadowOpacity);
        AddCoat(text, {outline, text.shadow, color}, inherited);
    }
    if (outline > 0)
        AddCoat(text, {outline, 0, text.outlineColor}, inherited);
    AddCoat(text, {}, inherited);
}

void CanvasRenderer::AddCoat(const Text& text, const Coat& coat, const Inherited& inherited)
{
    const TextLayout& layout = text.GetLayout();
    const float emPixels = layout.fontSize * inherited.Density();
    if (emPixels < 1)
        return;

    // The pixels that the field's whole range spans, its spread counted on both sides of the edge.
    const float slope = 2 * GlyphField::kSpread * emPixels;
    // For bare letters the second number is normally minus half the slope. An outline of 0.05 em
    // at 40 pixels to the em raises it by 2.
    const Vec2 shading(slope, std::min(coat.spread * emPixels - slope / 2, -0.5f));
    // Pixels are dear on software GL, so the quads leave out the margin that this coat does not reach.
    const float unused = std::max(0.0f, GlyphField::kSpread * 0.9f - coat.spread - 0.5f / emPixels);
    // The y axis points up, so subtracting moves the coat down: a drop of 0.05 at font size 40 is
    // 2 units.
    const Vec2 origin = text.LocalRect().min - Vec2(0, coat.drop * layout.fontSize);

    const Texture* page = nullptr;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const GlyphAtlas::Entry& entry = m_glyphs.Find(glyph);
        if (!entry.region.texture)
            continue;
        // The vertices gathered so far belong to the previous page and must go out with it before
        // the new page takes over. The last page is submitted after the loop.
        if (entry.region.texture != page)
            Submit(CanvasDrawList::Shader::Text, std::exchange(page, entry.region.texture), inherited);

        // A glyph without a colour falls back to white here, because the text's own alpha is
        // already in the product. At an opacity of 0.5 the letters keep 0.5, while the coats
        // underneath are scaled by 0.125.
        const float opacity = inherited.alpha * text.color.a * glyph.color.value_or(kWhite).a;
        // The coats underneath fade faster, or they would show through the letters and muddy them.
        const Color color = coat.color ? *coat.color * Color(1, 1, 1, opacity * opacity * opacity)
                                       : Color(Vec3(glyph.color.value_or(text.color)), opacity);
        const Rgba8 tint = Premultiplied(inherited.greyed ? GreyedOut(color) : color);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
            // Six corners make two triangles. The quad shrinks by the unused margin, but its
            // texture point is still measured against the full entry, so the glyph is cropped and
            // not stretched: with an entry from 0 to 1 and a margin of 0.1, the first corner reads
            // at 0.1.
            const Vec2 point = glm::mix(entry.min + unused, entry.max - unused, corner);
            m_vertices.push_back({inherited.Place(origin + glyph.position + point * layout.fontSize),
                                  entry.region.At((point - entry.min) / (entry.max - entry.min)), tint,
                                  shading});
        }
    }
    Submit(CanvasDrawList::Shader::Text, page, inherited);
}

void CanvasRenderer::Submit(CanvasDrawList::Shader shader, const Texture* texture, const Inherited& inherited)
{
    m_drawList.Add({shader, texture, inherited.PixelClip()}, m_vertices);
    // Whoever adds vertices next counts on an empty list. Clearing keeps the vector's memory for
    // reuse.
    m_vertices.clear();
}

} // namespace fc
