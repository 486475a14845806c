#pragma once

#include "battle/spatial/KDTree.h"

#include <functional>
#include <vector>

namespace fc {

/// Finds the living units of one side: `local` true for the player's, false for the enemy's. Point i of the
/// tree is unit i of the list. All queries but KNearest measure from the ground below the position given.
///
/// The list queries fill `resultIndices` and return it. The next list query overwrites it, so copy it before
/// doing anything that may search again.
class KDQuery {
public:
    static constexpr int kNone = -1;

    explicit KDQuery(int queryNodesContainersInitialSize = 2048);

    /// Refers to both from now on. `soldierUnits` is any list of pointers to things with `local` and `hp`,
    /// which are read at the moment of each query. Until this is called nothing is found.
    template <class Units>
    void Attach(const KDTree& tree, const Units& soldierUnits)
    {
        m_tree = &tree;
        m_isLivingUnitOf = [&soldierUnits](bool local, std::size_t index) {
            return index < soldierUnits.size() && soldierUnits[index]->local == local &&
                   soldierUnits[index]->hp >= 1;
        };
    }
    template <class Units>
    void Attach(const KDTree&, const Units&&) = delete;

    /// The nearest unit, or kNone.
    int ClosestPoint(bool local, Vec3 queryPosition);
    /// A unit far away, for a charge to aim at, or kNone. It is not always the farthest.
    int FarestPoint(bool local, Vec3 queryPosition);
    /// The units within the radius, in no order.
    const std::vector<int>& Radius(bool local, Vec3 queryPosition, float queryRadius);
    /// The units within the radius of the line, no farther from its start (behind it too) than its length
    /// plus the radius, in no order.
    const std::vector<int>& LineCheck(bool local, Vec3 queryPositionStart, Vec3 queryPositionEnd,
                                      float queryRadius);
    /// Up to `k` nearest units, the farthest of them first.
    const std::vector<int>& KNearest(bool local, Vec3 queryPosition, int k);

    /// The distance to the endless line; to `origin` when there is no direction.
    static float PointDistToLine(Vec3 point, Vec3 direction, Vec3 origin);

    std::vector<int> resultIndices;

private:
    struct KDQueryNode {
        const KDNode* node;
        Vec3 tempClosestPoint;
        /// Squared, from `tempClosestPoint` to the query position.
        float distance;
    };

    struct Candidate {
        float distance;
        int index;

        auto operator<=>(const Candidate&) const = default;
    };

    enum class Seek { Near, Far };

    bool StartWalk(Vec3 from);
    template <class Push>
    void Expand(const KDQueryNode& parent, Vec3 from, Seek seek, Push push) const;
    template <class Visit>
    void WalkBestFirst(bool local, Vec3 from, Seek seek, const float& bound, Visit visit);
    template <class Filter>
    void CollectWithin(bool local, Vec3 from, float reach, Filter filter);
    int FindBest(bool local, Vec3 from, Seek seek);

    const KDTree* m_tree = nullptr;
    std::function<bool(bool local, std::size_t index)> m_isLivingUnitOf;
    /// A heap in the best-first walk, a queue in the breadth-first one.
    std::vector<KDQueryNode> m_frontier;
    std::vector<Candidate> m_nearest;
};

} // namespace fc
