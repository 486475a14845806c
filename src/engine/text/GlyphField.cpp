/*
 * Turns a glyph's polygons into a picture of distances. Each edge does two separate jobs: it
 * lowers the squared distance of the pixels near it, and it marks where it crosses the pixel rows.
 * Only at the end are the two joined, the distance giving a value its size and the summed
 * crossings its sign, so the edges may come in any order.
 */
#include "engine/text/GlyphField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fc {
namespace {

/// Collects what each edge of an outline says about the pixels round it. Pixel centres are at whole numbers.
class FieldGrid {
public:
    FieldGrid(int width, int height, float reach)
        : m_width(width), m_height(height), m_reach(reach),
          m_nearestSquared(static_cast<std::size_t>(width * height), reach * reach),
          m_crossings(m_nearestSquared.size())
    {
    }

    void AddEdge(Vec2 from, Vec2 to)
    {
        // Such an edge has no direction to project on, and `Measure` would divide by its zero
        // length.
        if (from == to)
            return;
        Measure(from, to);
        MarkCrossings(from, to);
    }

    std::vector<std::uint8_t> Encode() const
    {
        std::vector<std::uint8_t> distances(m_crossings.size());
        int winding = 0; // Contours are closed, so it is back at 0 by the end of each row.
        for (std::size_t i = 0; i < distances.size(); ++i) {
            winding += m_crossings[i];
            const float distance = std::sqrt(m_nearestSquared[i]) / m_reach;
            // The edge itself is 128. At full reach 255.5 is cut to 255 and 0.5 to 0, so the
            // result fits a byte. Where contours overlap the sum may be 2, which still counts as
            // inside.
            distances[i] = static_cast<std::uint8_t>(128 + 127.5f * (winding != 0 ? distance : -distance));
        }
        return distances;
    }

private:
    void Measure(Vec2 from, Vec2 to)
    {
        // Pixels outside this rectangle are farther than the reach and keep the starting value,
        // which is thus also the cap on every distance.
        const int left = std::max(0, static_cast<int>(std::min(from.x, to.x) - m_reach));
        const int right = std::min(m_width - 1, static_cast<int>(std::max(from.x, to.x) + m_reach));
        const int bottom = std::max(0, static_cast<int>(std::min(from.y, to.y) - m_reach));
        const int top = std::min(m_height - 1, static_cast<int>(std::max(from.y, to.y) + m_reach));
        const Vec2 edge = to - from;
        const Vec2 projector = edge / glm::dot(edge, edge);
        for (int y = bottom; y <= top; ++y) {
            float* row = m_nearestSquared.data() + y * m_width;
            const float dy = static_cast<float>(y) - from.y;
            for (int x = left; x <= right; ++x) {
                const float dx = static_cast<float>(x) - from.x;
                // Held between the two ends, or the edge would act as an endless line.
                const float along = std::min(std::max(dx * projector.x + dy * projector.y, 0.0f), 1.0f);
                const float offX = dx - edge.x * along;
                const float offY = dy - edge.y * along;
                row[x] = std::min(row[x], offX * offX + offY * offY);
            }
        }
    }

    void MarkCrossings(Vec2 from, Vec2 to)
    {
        // The upper end is left out, so a corner lying on a row is not counted twice where the
        // outline passes through it, and a level edge marks nothing.
        for (float y = std::ceil(std::min(from.y, to.y)); y < std::max(from.y, to.y); ++y) {
            // The first pixel at or right of the crossing: an edge from (2, 0) to (4, 4) meets row
            // 1 at 2.5 and marks pixel 3.
            const float x = std::ceil(std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y)));
            m_crossings[static_cast<std::size_t>(y * static_cast<float>(m_width) + x)] +=
                to.y > from.y ? 1 : -1;
        }
    }

    int m_width;
    int m_height;
    float m_reach;
    std::vector<float> m_nearestSquared;
    std::vector<int> m_crossings;
};

} // namespace

GlyphField GlyphField::FromContours(const std::vector<Contour>& contours, float pixelsPerEm)
{
    // Without a point to measure, `low` would stay above `high`.
    if (contours.empty())
        return {};

    const float reach = kSpread * pixelsPerEm;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Contour& contour : contours) {
        for (const Vec2 point : contour) {
            low = glm::min(low, glm::floor(point - reach));
            high = glm::max(high, glm::ceil(point + reach));
        }
    }

    // Whole numbers, thanks to the rounding above: with a reach of 16, points from 3.2 to 10.4
    // give -13 to 27, 40 pixels.
    const IVec2 size(high - low);
    const Vec2 firstCentre = low + 0.5f;
    FieldGrid grid(size.x, size.y, reach);
    for (const Contour& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i)
            grid.AddEdge(contour[i] - firstCentre, contour[(i + 1) % contour.size()] - firstCentre);
    }
    return {size.x, size.y, grid.Encode(), low / pixelsPerEm, high / pixelsPerEm};
}

} // namespace fc
