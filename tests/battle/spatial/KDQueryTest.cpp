/*
 * Compares the answers of spatial queries with a plain scan over a small field of units, then
 * tries deaths, removals, equal positions and a query with nothing attached. Positions and units
 * sit in two vectors matched by index, and the queries return those indices. Moved points need a
 * rebuild of the tree, while hit points are read afresh by the query.
 */
#include "battle/spatial/KDQuery.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <random>

namespace fc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr bool kMine = true;
constexpr bool kEnemy = false;

// Members are built in declaration order, so points has to stand before the tree constructed from
// it.
struct Field {
    struct Unit {
        bool local;
        int hp;
    };

    Field() { query.Attach(tree, units); }

    void Add(Vec3 position, bool local = kEnemy, int hp = 1)
    {
        points.push_back(position);
        units.push_back(std::make_unique<Unit>(Unit{local, hp}));
        tree.Rebuild();
    }

    template <class Predicate>
    std::vector<int> Living(bool local, Predicate predicate) const
    {
        std::vector<int> found;
        for (int i = 0; i < std::ssize(units); ++i)
            if (units[i]->local == local && units[i]->hp > 0 && predicate(points[i]))
                found.push_back(i);
        return found;
    }

    std::vector<int> NearestFirst(bool local, Vec3 from) const
    {
        std::vector<int> found = Living(local, [](Vec3) { return true; });
        std::ranges::sort(found, {}, [&](int i) { return glm::distance(points[i], from); });
        return found;
    }

    std::vector<Vec3> points;
    std::vector<std::unique_ptr<Unit>> units;
    KDTree tree{points, 16};
    KDQuery query{4};
};

void ExpectBruteForceAnswers(Field& field, bool local, Vec3 from, Vec3 to, float radius)
{
    // ClosestPoint, Radius and LineCheck drop the height of the place asked about but not that of
    // the units; KNearest below measures from the place itself.
    const Vec3 ground(from.x, 0, from.z);
    const Vec3 line = Vec3(to.x, 0, to.z) - ground;

    const std::vector<int> fromGround = field.NearestFirst(local, ground);
    EXPECT_EQ(field.query.ClosestPoint(local, from),
              fromGround.empty() ? KDQuery::kNone : fromGround.front());
    const int far = field.query.FarestPoint(local, from);
    EXPECT_TRUE(fromGround.empty() ? far == KDQuery::kNone : std::ranges::count(fromGround, far) == 1);

    // The answer runs from the farthest of the five to the nearest, and is shorter when fewer are
    // alive.
    std::vector<int> nearest = field.NearestFirst(local, from);
    nearest.resize(std::min<std::size_t>(nearest.size(), 5));
    std::ranges::reverse(nearest);
    EXPECT_EQ(field.query.KNearest(local, from, 5), nearest);

    const auto isInCircle = [&](Vec3 point) { return glm::distance(point, ground) <= radius; };
    EXPECT_THAT(field.query.Radius(local, from, radius),
                UnorderedElementsAreArray(field.Living(local, isInCircle)));

    // The cross product with a unit direction gives the distance to the endless line; the second
    // test cuts that off around the start. Units behind the start count too: with a line of 10 and
    // a radius of 2, one lying 8 behind has distances 0 and 8, within 2 and 12.
    const auto isOnLine = [&](Vec3 point) {
        return glm::length(glm::cross(point - ground, glm::normalize(line))) <= radius &&
               glm::distance(point, ground) <= glm::length(line) + radius;
    };
    EXPECT_THAT(field.query.LineCheck(local, from, to, radius),
                UnorderedElementsAreArray(field.Living(local, isOnLine)));
}

TEST(KDQuery, AgreesWithBruteForceOnRandomFields)
{
    std::mt19937 random(7);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    const auto anywhere = [&] { return Vec3{between(-15, 15), between(0, 2), between(-40, 40)}; };

    Field field;
    for (const std::size_t count : {0, 1, 2, 17, 60, 400}) {
        while (field.units.size() < count)
            field.Add({}, random() % 2 == 0, static_cast<int>(random() % 4));
        // Even frames shrink z to within 12 and shift it by 25, so friends lie between -37 and -13
        // and enemies between 13 and 37.
        for (int frame = 0; frame < 20; ++frame) {
            // Mixed up in some frames, two armies apart in the others.
            for (std::size_t i = 0; i < count; ++i)
                field.points[i] =
                    frame % 2 ? anywhere() : anywhere() * 0.3f + Vec3(0, 0, field.units[i]->local ? -25 : 25);
            field.tree.Rebuild();
            for (const bool local : {kMine, kEnemy}) {
                const Vec3 from = anywhere();
                const Vec3 to = anywhere();
                ExpectBruteForceAnswers(field, local, from, to, between(0.5f, 12));
            }
        }
    }
}

TEST(KDQuery, SeesDeathsAndRemovalsWithoutARebuild)
{
    Field field;
    for (const float z : {1, 2, 3})
        field.Add({0, 0, z});
    // The unit at z = 3 lies exactly on the circle and counts; the height of 9 does not matter.
    EXPECT_THAT(field.query.Radius(kEnemy, {0, 9, 0}, 3), UnorderedElementsAre(0, 1, 2));

    field.units[0]->hp = 0;
    // The tree still knows three points, so an index past the end of units has to be skipped.
    field.units.pop_back();
    EXPECT_THAT(field.query.Radius(kEnemy, {}, 3), ElementsAre(1));
    EXPECT_THAT(field.query.LineCheck(kEnemy, {0, 0, 2}, {0, 0, 2}, 1), ElementsAre(1));

    field.points.clear();
    EXPECT_THAT(field.query.Radius(kEnemy, {}, 3), IsEmpty());
    EXPECT_EQ(KDQuery().ClosestPoint(kEnemy, {}), KDQuery::kNone);
}

TEST(KDQuery, UnitsOnOneSpotShareALeafAndTheLastWinsTheTie)
{
    Field field;
    for (int i = 0; i < 40; ++i)
        field.Add({1, 0, 1});

    EXPECT_EQ(field.query.ClosestPoint(kEnemy, {}), 39);
    EXPECT_EQ(field.query.FarestPoint(kEnemy, {}), 39);
}

TEST(KDQuery, AChargeAimsAtTheBackOfAnArmyThatFitsOneLeaf)
{
    Field field;
    field.Add({0, 0, -20}, kMine);
    for (const float z : {12, 18, 15})
        field.Add({0, 0, z});

    // The farthest enemy, at z = 18, was added between the other two, so neither the first nor the
    // last index would pass.
    EXPECT_EQ(field.query.FarestPoint(kEnemy, {0, 0, -20}), 2);
}

} // namespace
} // namespace fc
