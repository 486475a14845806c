#include "battle/spatial/KDTree.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace fc {
namespace {

KDBounds BoundsOf(const std::vector<Vec3>& points)
{
    if (points.empty())
        return {};
    KDBounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) {
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

int LongestAxis(const KDBounds& bounds)
{
    const Vec3 size = bounds.max - bounds.min;
    const int axis = size.y > size.x ? 1 : 0;
    return size.z > size[axis] ? 2 : axis;
}

} // namespace

KDTree::KDTree(const std::vector<Vec3>& points, int maxPointsPerLeafNode)
    : m_points(&points), m_maxPointsPerLeafNode(maxPointsPerLeafNode)
{
    Rebuild();
}

void KDTree::Rebuild(int maxPointsPerLeafNode)
{
    if (maxPointsPerLeafNode >= 1)
        m_maxPointsPerLeafNode = maxPointsPerLeafNode;
    m_permutation.resize(m_points->size());
    std::iota(m_permutation.begin(), m_permutation.end(), 0);

    // Room for any shape the armies take: there are never more leaves than points, but for the root's two.
    m_nodes.reserve(2 * m_points->size() + 3);
    m_nodes.assign(1, KDNode{.bounds = BoundsOf(*m_points), .end = Count()});
    SplitNode(0);
}

void KDTree::SplitNode(int index)
{
    KDNode& node = m_nodes[index];
    const int axis = LongestAxis(node.bounds);
    const float pivot = CalculatePivot(node, axis);
    const int middle = Partition(node, axis, pivot);

    KDNode negative{.bounds = node.bounds, .start = node.start, .end = middle};
    KDNode positive{.bounds = node.bounds, .start = middle, .end = node.end};
    negative.bounds.max[axis] = pivot;
    positive.bounds.min[axis] = pivot;

    const int firstChild = static_cast<int>(m_nodes.size());
    node.partitionAxis = axis;
    node.partitionCoordinate = pivot;
    node.negativeChild = firstChild;
    node.positiveChild = firstChild + 1;
    m_nodes.push_back(negative);
    m_nodes.push_back(positive);

    // Points on one spot cannot be told apart, however often they are split.
    if (negative.Count() == 0 || positive.Count() == 0)
        return;
    if (negative.Count() > m_maxPointsPerLeafNode)
        SplitNode(firstChild);
    if (positive.Count() > m_maxPointsPerLeafNode)
        SplitNode(firstChild + 1);
}

// The middle of the box; when all points lie on one side of it, it slides to the nearest of them.
float KDTree::CalculatePivot(const KDNode& node, int axis) const
{
    const float middle = (node.bounds.min[axis] + node.bounds.max[axis]) / 2.0f;
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const int index : IndicesOf(node)) {
        const float coordinate = Points()[index][axis];
        lowest = std::min(lowest, coordinate);
        highest = std::max(highest, coordinate);
        if (lowest < middle && highest >= middle)
            return middle;
    }
    return highest < middle ? highest : lowest;
}

int KDTree::Partition(const KDNode& node, int axis, float pivot)
{
    // Not std::partition: the order within a leaf decides ties, and must be the same on every platform.
    const auto isBelow = [&](int slot) { return Points()[m_permutation[slot]][axis] < pivot; };
    int left = node.start;
    int right = node.end - 1;
    while (true) {
        while (left <= right && isBelow(left))
            ++left;
        while (left <= right && !isBelow(right))
            --right;
        if (left > right)
            return left;
        std::swap(m_permutation[left++], m_permutation[right--]);
    }
}

} // namespace fc
