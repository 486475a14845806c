/*
 * Turns an image into triangles carrying both a position and a point in the sprite. A build first
 * lays out quads, either one stretched or fitted quad or a grid of nine slices, and then cuts them
 * to the fill. The layout step returns the area it covered, and the cut measures the fill against
 * that. Cutting interpolates positions and sprite points together, so the picture is trimmed and
 * not squeezed.
 */
#include "engine/render/canvas/ImageMesh.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fc {
namespace {

using Corners = std::vector<ImageMesh::Corner>;

constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

/// The part of the triangles on the side of a line through `point` that `inward` points to.
Corners Cut(const Corners& triangles, Vec2 point, Vec2 inward)
{
    Corners kept;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        // A line through a triangle leaves three corners or four, so four places are enough.
        std::array<ImageMesh::Corner, 4> polygon;
        std::size_t count = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const ImageMesh::Corner& from = triangles[first + i];
            const ImageMesh::Corner& to = triangles[first + (i + 1) % 3];
            const float fromDepth = glm::dot(from.position - point, inward);
            const float toDepth = glm::dot(to.position - point, inward);
            if (fromDepth >= 0)
                polygon[count++] = from;
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                // Depths of 3 and -1 give t = 0.75, the point where the depth is zero. The signs
                // differ here, so the divisor cannot be zero.
                const float t = fromDepth / (fromDepth - toDepth);
                polygon[count++] = {glm::mix(from.position, to.position, t),
                                    glm::mix(from.spritePoint, to.spritePoint, t)};
            }
        }
        // Splits the polygon into a fan from its first corner; fewer than three corners yield
        // nothing.
        for (std::size_t i = 2; i < count; ++i)
            kept.insert(kept.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    return kept;
}

/// What a clock's hand covers in a fraction of a turn from the top, towards the right (1) or the left (-1).
Corners Sweep(const Corners& triangles, Vec2 center, float turns, float side)
{
    const float angle = 2 * kPi * turns;
    // Perpendicular to the hand, pointing at what it has passed. A quarter turn to the right gives
    // (0, 1), which leaves the upper right quarter.
    const Vec2 behindHand(-side * std::cos(angle), std::sin(angle));
    Corners firstHalf = Cut(triangles, center, {side, 0});
    if (turns <= 0.5f)
        return Cut(firstHalf, center, behindHand);

    // A single cut keeps at most half a turn. Beyond that the first half stays whole and only the
    // other side is cut by the hand.
    Corners swept = Cut(Cut(triangles, center, {-side, 0}), center, behindHand);
    swept.insert(swept.end(), firstHalf.begin(), firstHalf.end());
    return swept;
}

} // namespace

void ImageMesh::Build(const Image& image)
{
    m_triangles.clear();
    if (image.LocalRect().IsEmpty() || (image.fillMethod != FillMethod::None && image.fillAmount <= 0))
        return;

    if (image.sprite && image.sprite->IsSliced())
        CutToFill(image, AddSlices(image));
    else
        CutToFill(image, AddSimple(image));
}

Rect ImageMesh::AddSimple(const Image& image)
{
    Rect area = image.LocalRect();
    const Vec2 native = image.sprite ? image.sprite->size : area.Size();
    const Vec2 stretch = area.Size() / native;
    m_magnification = std::max(stretch.x, stretch.y);
    if (image.preserveAspect) {
        // The smaller stretch makes the whole sprite fit: 50 x 50 in an area of 200 x 100 is drawn
        // at 2, as a centred 100 x 100.
        m_magnification = std::min(stretch.x, stretch.y);
        const Vec2 half = native * m_magnification / 2.0f;
        area = {area.Center() - half, area.Center() + half};
    }
    AddQuad(area, kWholeSprite);
    return area;
}

Rect ImageMesh::AddSlices(const Image& image)
{
    const Rect area = image.LocalRect();
    const Sprite& sprite = *image.sprite;
    const Vec2 before(sprite.border.left, sprite.border.bottom);
    const Vec2 after(sprite.border.right, sprite.border.top);

    // Where the borders do not fit, all four shrink alike, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(before + after, 1.0f);
    // Borders of 20 and 20 in a width of 30 give a room of 0.75, so each shrinks to 15 and the
    // middle column vanishes. The lower limit of 1 above avoids dividing by zero where there are
    // no borders.
    const float scale = m_magnification = std::min({image.borderScale, room.x, room.y});
    const std::array stops{area.min, area.min + before * scale, area.max - after * scale, area.max};
    const std::array spriteStops{Vec2(0), before / sprite.size, 1.0f - after / sprite.size, Vec2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            AddQuad(cell(stops), cell(spriteStops));
        }
    }
    return area;
}

void ImageMesh::AddQuad(const Rect& area, const Rect& spritePart)
{
    if (area.IsEmpty())
        return;
    const Corner bottomLeft{area.min, spritePart.min};
    const Corner topRight{area.max, spritePart.max};
    const Corner topLeft{{area.min.x, area.max.y}, {spritePart.min.x, spritePart.max.y}};
    const Corner bottomRight{{area.max.x, area.min.y}, {spritePart.max.x, spritePart.min.y}};
    m_triangles.insert(m_triangles.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
}

void ImageMesh::CutToFill(const Image& image, const Rect& area)
{
    if (image.fillMethod == FillMethod::None || image.fillAmount >= 1)
        return;

    const float direction = image.fillFromEnd ? -1 : 1;
    if (image.fillMethod == FillMethod::Radial) {
        m_triangles = Sweep(m_triangles, area.Center(), image.fillAmount, direction);
        return;
    }
    const Vec2 axis = image.fillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    // With a fill of 0.3 over x 0 to 100 the edge lies at 30 and the left part stays; from the end
    // it lies at 70 and the right part stays. Only the component along the axis matters.
    const Vec2 edge =
        glm::mix(area.min, area.max, image.fillFromEnd ? 1 - image.fillAmount : image.fillAmount);
    m_triangles = Cut(m_triangles, edge, -direction * axis);
}

} // namespace fc
