#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace fc {

class Image;

/// The triangles that show an image, in its own space: fitted or sliced, then cut to its fill.
class ImageMesh {
public:
    struct Corner {
        Vec2 position;
        /// From (0, 0) at the sprite's bottom left to (1, 1).
        Vec2 spritePoint;
    };

    void Build(const Image& image);

    /// Three corners each.
    const std::vector<Corner>& Triangles() const { return m_triangles; }
    /// How many times its native size the sprite is drawn; for a sliced one, its corners.
    float Magnification() const { return m_magnification; }

private:
    Rect AddSimple(const Image& image);
    Rect AddSlices(const Image& image);
    void AddQuad(const Rect& area, const Rect& spritePart);
    void CutToFill(const Image& image, const Rect& area);

    std::vector<Corner> m_triangles;
    float m_magnification = 1;
};

} // namespace fc
