/*
 * Checks how enemy armies are parsed, stored, chosen by level and balanced against the rewards.
 * Numbered builds layouts that carry their own index, which IndexOf reads back after LoadLevel or
 * LoadTrialLevel has chosen one. Parsing and the binary files are compared entry by entry or as
 * JSON. The last test reads the shipped campaign and weighs what a trial pays.
 */
#include "battle/level/LevelDatabase.h"
#include "battle/level/BattleRewards.h"
#include "battle/level/BinaryLevels.h"
#include "core/data/GameDataService.h"
#include "engine/base/Error.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

namespace fc {
namespace {

using enum SoldierType;
using testing::ElementsAre;
using Entry = LevelDatabase::SoldierEntry;

/// Layout i has a soldier and a hero of level 5, and tells its index by their places.
LevelDatabase Numbered(int count)
{
    LevelDatabase database;
    for (int i = 0; i < count; ++i) {
        // Index 230 becomes x = 30 and z = 2, and IndexOf returns 2 * 100 + 30. Splitting it keeps
        // both parts within a byte.
        const auto x = static_cast<std::uint8_t>(i % 100);
        const auto z = static_cast<std::uint8_t>(i / 100);
        database.levelEntries.push_back({{{JianShi, 5, x, z}, {AiRenZhanShi, 5, x, z}}});
    }
    return database;
}

int IndexOf(const LevelDatabase::Layout& layout)
{
    return layout.front().z * 100 + layout.front().x;
}

TEST(LevelDatabaseTest, TheLastSeventyLayoutsRepeatEverStronger)
{
    const LevelDatabase database = Numbered(300);
    struct Case {
        int level, index, soldierLevel, heroLevel;
    };
    // From level 231 heroes gain a level. From 301 on, the index is 230 + (level - 301) % 70 and
    // each full round adds a level: 301 gives soldiers 2, 371 gives 3, and 791 is seven rounds on,
    // at 9. Heroes stay one ahead but stop at 9. Levels below 1 load the first layout.
    for (const Case& c :
         {Case{INT_MIN, 0, 5, 5}, Case{0, 0, 5, 5}, Case{230, 229, 5, 5}, Case{231, 230, 5, 6},
          Case{300, 299, 5, 6}, Case{301, 230, 2, 3}, Case{370, 299, 2, 3}, Case{371, 230, 3, 4},
          Case{791, 230, 9, 9}, Case{INT_MAX, 230 + (INT_MAX - 301) % 70, 9, 9}}) {
        const LevelDatabase::Layout layout = database.LoadLevel(c.level);
        EXPECT_EQ(IndexOf(layout), c.index) << c.level;
        EXPECT_EQ(layout[0].level, c.soldierLevel) << c.level;
        EXPECT_EQ(layout[1].level, c.heroLevel) << c.level;
    }
}

TEST(LevelDatabaseTest, ATrialTakesTheNextThreeLayoutsUntilTheyRunOut)
{
    const LevelDatabase database = Numbered(300);
    // Trial T starts at layout 3 * (T - 1). Trial 100 takes 297 to 299, the last of 300, and later
    // ones stay there.
    for (const auto& [level, first] : {std::pair{1, 0}, {2, 3}, {100, 297}, {101, 297}, {INT_MAX, 297}}) {
        std::vector<int> indices;
        for (const auto& stage : database.LoadTrialLevel(level))
            indices.push_back(IndexOf(stage));
        EXPECT_THAT(indices, ElementsAre(first, first + 1, first + 2)) << level;
    }
}

TEST(LevelDatabaseTest, ReadsCentredRowsAndExportsThem)
{
    const auto database = LevelDatabase::Parse(
        "# letters\nS = JianShi\nC = QiBing\n\n1: 1S2 *2 | . | 2C1~ 2. 1S3 # rear\n2: 1C9\n", "test");

    ASSERT_EQ(database.levelEntries.size(), 2u);
    // A lone soldier stands at x = 10, and *2 repeats its row at z = 0 and 1. The bare dot uses up
    // z = 2. In the last row ~ leaves a gap between the two QiBing, and the row is six columns
    // wide, 7 to 12.
    EXPECT_THAT(database.levelEntries[0].soliderEntries,
                ElementsAre(Entry{JianShi, 2, 10, 0}, Entry{JianShi, 2, 10, 1}, Entry{QiBing, 1, 7, 3},
                            Entry{QiBing, 1, 9, 3}, Entry{JianShi, 3, 12, 3}));
    EXPECT_EQ(LevelDatabase{{database.levelEntries[1]}}.ToJson(),
              R"({"levelEntries":[{"soliderEntries":[{"type":5,"level":9,"x":10,"z":0}]}]})");
}

TEST(LevelDatabaseTest, BinaryFilesHoldTheLevelsLastWritten)
{
    const TempDir folder;
    const BinaryLevels files(folder.Path());
    // Nothing has been written to the folder yet, and that is an error, not an empty campaign.
    EXPECT_THROW(files.ReadAll(), Error);

    const auto database =
        LevelDatabase::Parse("S = JianShi\nC = QiBing\n1: 21S2 *13 | 2C9~\n2: 1S1\n", "test");
    // Five layouts first, then two: the three left over must not be read back.
    files.WriteAll(Numbered(5));
    files.WriteAll(database);
    EXPECT_EQ(files.ReadAll().ToJson(), database.ToJson());
}

TEST(LevelDatabaseTest, AFaultNamesItsFileAndLine)
{
    for (const std::string line : {"2: 1S1", "1: 1Q1", "1: 1S0", "1: 1S10", "1: S1", "1: 3", "1: 12S1~",
                                   "1: 1S1x", "1: 1S1 *200 | 1S1 *200", "Q = Num", "nonsense"}) {
        EXPECT_THAT([&] { LevelDatabase::Parse("S = JianShi\n" + line, "armies.txt"); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("armies.txt:2: ")))
            << line;
    }
}

using ShippedCampaignTest = EngineTest;

/// A trial lost in its last stage pays four times its kills and the defeat's coins; one won pays its kills,
/// the victory's coins and the prize. So three armies in a row may hold only so many soldiers.
TEST_F(ShippedCampaignTest, EveryTrialBeforeLevel300PaysMoreWonThanLostWithOneEnemyLeft)
{
    GameDataService tables{engine};
    tables.Init();
    const LevelProp& pay = tables.GetLevelProp();
    const LevelDatabase campaign = LevelDatabase::Parse(engine.assets.Read("Level/campaign.txt"), "shipped");
    ASSERT_EQ(campaign.levelEntries.size(), 270u);

    // The start screen opens trial T at campaign level 5 T + 21.
    constexpr int kLastTrial = (300 - 21) / 5;
    for (int trial = 1; trial <= kLastTrial; ++trial) {
        long enemies = 0;
        for (const LevelDatabase::Layout& stage : campaign.LoadTrialLevel(trial))
            enemies += std::ranges::count_if(stage, [](const Entry& entry) { return entry.type != None; });
        const long kills = enemies * pay.killCoin;
        const long won = kills + pay.winCoin + BattleRewards::kTrialPrize;
        // One enemy left means one kill less. Solved for the kills, the check asks that 3 * kills
        // stay below winCoin + prize + 4 * (killCoin - loseCoin), which caps the enemies in three
        // stages.
        const long lostNarrowly = 4 * (kills - pay.killCoin + pay.loseCoin);
        EXPECT_GT(won, lostNarrowly) << "trial " << trial << " against " << enemies << " soldiers";
    }
}

} // namespace
} // namespace fc
