/*
 * Checks random player searches against a real database of 50,000 profiles. Pick opens a read,
 * runs PickAtRandom on that connection and feeds it numbers from a seeded generator. One test has
 * nearly everybody match, the other just fifty players, so both a crowded and a sparse search are
 * covered.
 */
#include "backend/players/Profiles.h"
#include "backend/storage/Database.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace fc {
namespace {

/// Far more players than a search may look at: their scores run from 0 to 999 over and over.
class SearchTest : public testing::Test {
protected:
    void SetUp() override
    {
        database.Write([](Connection& connection) {
            // Player i gets score i % 1000, so each score belongs to exactly 50 players.
            connection.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
                           "INSERT INTO profiles (user_id, rank_score, level, user_name) "
                           "SELECT i, i % 1000, 1, 'p' || i FROM n");
        });
    }

    std::vector<UserId> Pick(const std::vector<Profiles::Condition>& conditions, std::size_t count)
    {
        std::vector<UserId> picked;
        database.Read([&](Connection& connection) {
            // The number lies in 0 to limit - 1. The limit must be above zero, as the remainder by
            // zero is undefined.
            picked = Profiles(connection).PickAtRandom(conditions, count, [this](std::int64_t limit) {
                return static_cast<std::int64_t>(dice() % static_cast<std::uint64_t>(limit));
            });
        });
        return picked;
    }

    // Declared before the database, so the folder exists when the file is opened and outlives it.
    TempDir folder;
    Database database{folder.Path() / "profiles.db"};
    std::mt19937_64 dice{7};
};

TEST_F(SearchTest, AmongManyMatchesASearchStillFindsAsManyAsAsked)
{
    std::set<UserId> seen;
    for (int i = 0; i < 5; ++i) {
        const std::vector<UserId> picked = Pick({{"userName", "!=", "x"}}, 10);
        // The set drops duplicates, so a size of 10 also proves that nobody was picked twice.
        EXPECT_EQ(std::set(picked.begin(), picked.end()).size(), 10u);
        seen.insert(picked.begin(), picked.end());
    }
    // From wherever the dice say, not always the first players.
    EXPECT_GT(*seen.rbegin(), 10'000);
}

TEST_F(SearchTest, FewMatchesAreEachFound)
{
    std::set<UserId> seen;
    for (int i = 0; i < 40; ++i) {
        for (const UserId user : Pick({{"rankScore", "=", "999"}, {"level", "<=", "1"}}, 10)) {
            EXPECT_EQ(user % 1000, 999);
            seen.insert(user);
        }
    }
    // Score 999 belongs to players 999, 1999 and so on up to 49999, which makes 50.
    EXPECT_EQ(seen.size(), 50u);
}

} // namespace
} // namespace fc
