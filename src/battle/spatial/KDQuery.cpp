/*
 * Searches the tree for living units of one side in two ways. The single-unit and k-nearest
 * queries walk best-first, with a heap and a bound that tightens as units are found; the radius
 * and line queries walk breadth-first with a fixed bound. Both start in StartWalk and open nodes
 * with Expand, whose squared distances let whole subtrees be skipped. Attach has to come first,
 * and the walks share their buffers, so one search must not run inside another.
 */
#include "battle/spatial/KDQuery.h"

#include <algorithm>
#include <limits>

namespace fc {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Only the query position is flattened. The tree's points keep their height, which still counts in
// the distance.
Vec3 OnGround(Vec3 position)
{
    return {position.x, 0.0f, position.z};
}

float SquaredDistance(Vec3 a, Vec3 b)
{
    return glm::dot(a - b, a - b);
}

} // namespace

KDQuery::KDQuery(int queryNodesContainersInitialSize)
{
    resultIndices.reserve(queryNodesContainersInitialSize);
    m_frontier.reserve(queryNodesContainersInitialSize);
    m_nearest.reserve(queryNodesContainersInitialSize);
}

bool KDQuery::StartWalk(Vec3 from)
{
    m_frontier.clear();
    // Between the owner's resizing of the points and its next rebuild, the tree describes another battle.
    if (!m_tree || m_tree->Count() > std::ssize(m_tree->Points()))
        return false;
    const Vec3 nearest = m_tree->RootNode().bounds.ClosestPoint(from);
    m_frontier.push_back({&m_tree->RootNode(), nearest, SquaredDistance(nearest, from)});
    return true;
}

/// One child inherits the parent's key point; the other gets that point moved onto the partition plane.
template <class Push>
void KDQuery::Expand(const KDQueryNode& parent, Vec3 from, Seek seek, Push push) const
{
    const KDNode& node = *parent.node;
    const float coordinate = parent.tempClosestPoint[node.partitionAxis];
    // Near takes the key point's own side first, Far the opposite one. Seeking near from x = 3
    // with the plane at 5, the negative child keeps the key 0 and the positive one gets 2 * 2 = 4.
    const bool negativeFirst =
        seek == Seek::Near ? coordinate < node.partitionCoordinate : coordinate > node.partitionCoordinate;
    const KDNode& first = m_tree->Node(negativeFirst ? node.negativeChild : node.positiveChild);
    const KDNode& second = m_tree->Node(negativeFirst ? node.positiveChild : node.negativeChild);

    Vec3 onPlane = parent.tempClosestPoint;
    onPlane[node.partitionAxis] = node.partitionCoordinate;
    push(KDQueryNode{&first, parent.tempClosestPoint, parent.distance});
    if (second.Count() > 0)
        push(KDQueryNode{&second, onPlane, SquaredDistance(onPlane, from)});
}

/// Visits the units that are no worse than `bound`, a squared distance which `visit` tightens as it goes.
template <class Visit>
void KDQuery::WalkBestFirst(bool local, Vec3 from, Seek seek, const float& bound, Visit visit)
{
    if (!StartWalk(from))
        return;

    const auto isWorse = [&](float distance) {
        return seek == Seek::Near ? distance > bound : distance < bound;
    };
    // Equal keys go by place in the tree, so that the walk does not depend on the library's heap.
    const auto isLater = [](const KDQueryNode& a, const KDQueryNode& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.node > b.node;
    };
    while (!m_frontier.empty()) {
        std::ranges::pop_heap(m_frontier, isLater);
        const KDQueryNode next = m_frontier.back();
        m_frontier.pop_back();
        // Skips the node without ending the walk: the smallest key comes up first, and for Far it
        // can be worse than the bound while larger keys still qualify.
        if (isWorse(next.distance))
            continue;

        if (!next.node->IsLeaf()) {
            Expand(next, from, seek, [&](const KDQueryNode& child) {
                m_frontier.push_back(child);
                std::ranges::push_heap(m_frontier, isLater);
            });
            continue;
        }
        for (const int index : m_tree->IndicesOf(*next.node)) {
            const float distance = SquaredDistance(m_tree->Points()[index], from);
            // The predicate is empty until Attach, but no walk starts without a tree, so it is not
            // called before then.
            if (!isWorse(distance) && m_isLivingUnitOf(local, index))
                visit(Candidate{distance, index});
        }
    }
}

template <class Filter>
void KDQuery::CollectWithin(bool local, Vec3 from, float reach, Filter filter)
{
    resultIndices.clear();
    if (!StartWalk(from))
        return;

    const float bound = reach * reach;
    // The queue grows while it is read and push_back may move its storage, hence the index and the
    // copy of the node.
    for (std::size_t head = 0; head < m_frontier.size(); ++head) {
        const KDQueryNode next = m_frontier[head];
        if (!next.node->IsLeaf()) {
            Expand(next, from, Seek::Near, [&](const KDQueryNode& child) {
                if (child.distance <= bound)
                    m_frontier.push_back(child);
            });
            continue;
        }
        for (const int index : m_tree->IndicesOf(*next.node)) {
            const Vec3 point = m_tree->Points()[index];
            if (SquaredDistance(point, from) <= bound && filter(point) && m_isLivingUnitOf(local, index))
                resultIndices.push_back(index);
        }
    }
}

int KDQuery::FindBest(bool local, Vec3 from, Seek seek)
{
    // Worse than any real squared distance, so the first living unit is accepted. If there is
    // none, the index stays kNone.
    Candidate best{seek == Seek::Near ? kInfinity : -1.0f, kNone};
    // The bound is a reference to best.distance, so each accepted unit tightens it at once: after
    // 9 and 4, a 6 is refused. Passed by value, it would let the 6 replace the 4.
    WalkBestFirst(local, from, seek, best.distance, [&](Candidate candidate) { best = candidate; });
    return best.index;
}

int KDQuery::ClosestPoint(bool local, Vec3 queryPosition)
{
    return FindBest(local, OnGround(queryPosition), Seek::Near);
}

int KDQuery::FarestPoint(bool local, Vec3 queryPosition)
{
    return FindBest(local, OnGround(queryPosition), Seek::Far);
}

const std::vector<int>& KDQuery::Radius(bool local, Vec3 queryPosition, float queryRadius)
{
    CollectWithin(local, OnGround(queryPosition), queryRadius, [](Vec3) { return true; });
    return resultIndices;
}

const std::vector<int>& KDQuery::LineCheck(bool local, Vec3 queryPositionStart, Vec3 queryPositionEnd,
                                           float queryRadius)
{
    const Vec3 start = OnGround(queryPositionStart);
    const Vec3 line = OnGround(queryPositionEnd) - start;
    // For a line from x = 0 to 10 and a radius of 2, the walk reaches 12 from the start, and the
    // filter then drops units more than 2 to the side.
    CollectWithin(local, start, glm::length(line) + queryRadius,
                  [&](Vec3 point) { return PointDistToLine(point, line, start) <= queryRadius; });
    return resultIndices;
}

const std::vector<int>& KDQuery::KNearest(bool local, Vec3 queryPosition, int k)
{
    resultIndices.clear();
    if (k <= 0)
        return resultIndices;

    // A heap with the farthest of those found on top.
    m_nearest.clear();
    float bound = kInfinity;
    WalkBestFirst(local, queryPosition, Seek::Near, bound, [&](Candidate candidate) {
        // Once k are held, a newcomer replaces the farthest. With k = 2 and squared distances 9, 4
        // and 1, the bound goes from infinity to 9 and then 4, and the result lists 4 before 1.
        if (std::ssize(m_nearest) == k) {
            std::ranges::pop_heap(m_nearest);
            m_nearest.pop_back();
        }
        m_nearest.push_back(candidate);
        std::ranges::push_heap(m_nearest);
        if (std::ssize(m_nearest) == k)
            bound = m_nearest.front().distance;
    });

    std::ranges::sort(m_nearest, std::greater{});
    for (const Candidate& candidate : m_nearest)
        resultIndices.push_back(candidate.index);
    return resultIndices;
}

float KDQuery::PointDistToLine(Vec3 point, Vec3 direction, Vec3 origin)
{
    const float lengthSquared = glm::dot(direction, direction);
    // Not limited to 0..1, so the nearest point may lie beyond either end. From the origin along
    // (10, 0, 0), the point (20, 0, 3) gives 2 and a distance of 3.
    const float along = lengthSquared > 0.0f ? glm::dot(point - origin, direction) / lengthSquared : 0.0f;
    return glm::distance(origin + direction * along, point);
}

} // namespace fc
