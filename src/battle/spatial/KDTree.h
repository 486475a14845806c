#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace fc {

struct KDBounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
};

struct KDNode {
    static constexpr int kLeaf = -1;

    KDBounds bounds;
    /// The node's slice of the tree's permutation.
    int start = 0;
    int end = 0;
    int partitionAxis = kLeaf;
    float partitionCoordinate = 0.0f;
    /// Indices for KDTree::Node. Points below the partition coordinate are in the negative child.
    int negativeChild = 0;
    int positiveChild = 0;

    int Count() const { return end - start; }
    bool IsLeaf() const { return partitionAxis == kLeaf; }
};

/// A k-d tree over positions that its owner keeps moving. It knows nothing of sides or deaths; KDQuery does.
class KDTree {
public:
    static constexpr int kKeepLeafSize = -1;

    /// Refers to `points`, which must outlive the tree, and builds.
    explicit KDTree(const std::vector<Vec3>& points, int maxPointsPerLeafNode = 32);
    explicit KDTree(std::vector<Vec3>&&, int = 0) = delete;

    /// Builds anew from the points as they are now. Allocates only when there are more of them.
    void Rebuild(int maxPointsPerLeafNode = kKeepLeafSize);

    int Count() const { return static_cast<int>(m_permutation.size()); }
    const KDNode& RootNode() const { return m_nodes.front(); }
    const KDNode& Node(int index) const { return m_nodes[index]; }
    const std::vector<Vec3>& Points() const { return *m_points; }
    /// The indices of the points under a node.
    std::span<const int> IndicesOf(const KDNode& node) const
    {
        return std::span(m_permutation).subspan(node.start, node.Count());
    }

private:
    void SplitNode(int index);
    float CalculatePivot(const KDNode& node, int axis) const;
    int Partition(const KDNode& node, int axis, float pivot);

    const std::vector<Vec3>* m_points;
    std::vector<int> m_permutation;
    std::vector<KDNode> m_nodes;
    int m_maxPointsPerLeafNode;
};

} // namespace fc
