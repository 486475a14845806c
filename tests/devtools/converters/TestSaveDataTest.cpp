/*
 * Runs the level and soldier converters on small inputs and on the shipped campaign, then checks
 * the files and values they produce. Sources are written below the data directory, the tools read
 * them there, and the results are read back from the same directory. Binary results are compared
 * as plain ints.
 */
#include "devtools/converters/TestSaveData.h"

#include "core/data/GameDataService.h"
#include "devtools/converters/LevelFiles.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "support/EngineTest.h"

#include <cstring>

namespace fc {
namespace {

using testing::ElementsAre;

// Copies the bytes as they lie, so the ints are read in the machine's own byte order.
std::vector<int> Numbers(const std::string& bytes)
{
    std::vector<int> numbers(bytes.size() / sizeof(int));
    std::memcpy(numbers.data(), bytes.data(), bytes.size());
    return numbers;
}

class TestSaveDataTest : public EngineTest {
protected:
    std::string Output(const char* file) const { return ReadFile(dataDir.Path() / file); }

    TestSaveData tools{engine};
};

TEST_F(TestSaveDataTest, ALayoutIsCentredByItsOccupiedRows)
{
    const auto convert = [](const char* text) { return Numbers(LevelFiles::ConvertLayout(text, "test")); };
    EXPECT_THAT(convert("header"), ElementsAre(0));
    // The count comes first, then type, row and column for each soldier. A single occupied row
    // lands on row 11.
    EXPECT_THAT(convert("header\n,,\n,GongBing\r\n"), ElementsAre(1, 1, 11, 1));
    // Five rows start at 9 and run to 13, again around 11.
    EXPECT_EQ(convert("header\nJianShi\nJianShi\nJianShi\nJianShi\nJianShi")[2], 9);
    EXPECT_THROW(convert("header\nDragon"), Error);

    // There is no source for level 7 yet, so this throws until the next line writes one.
    EXPECT_THROW(tools.WriteLevel(7), Error);
    dataDir.Write("Level/level7.txt", "header\nJianShi\n,,DunBing\n");
    tools.WriteLevel(7);
    EXPECT_THAT(Numbers(Output("bak/Level/Level7.txt")), ElementsAre(2, 0, 10, 0, 9, 11, 2));
}

TEST_F(TestSaveDataTest, TheLevelsBeforeAShortFileReachTheExport)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at which a plain C string would end.
    dataDir.Write("level/level1.txt", "\3\0\0\0"
                                      "\1\3\0\0\2"
                                      "\0\4\0\1\1"
                                      "\1\24\2\16\11"sv);
    dataDir.Write("level/level2.txt", "\0\0\0\0"sv);
    dataDir.Write("level/level3.txt", "\2\0\0\0"
                                      "\1\3\0\0\2"
                                      "\1"sv);
    // The third file breaks off early. The import throws, but the two levels read before it stay
    // in the tools for the export.
    EXPECT_THROW(tools.InitLevelDatabase(), Error);

    tools.ExportSeveData();
    EXPECT_EQ(Output("Resources/LevelData.json"),
              R"({"levelEntries":[{"soliderEntries":[{"type":1,"level":2,"x":3,"z":0},)"
              R"({"type":15,"level":9,"x":20,"z":2}]},{"soliderEntries":[]}]})"
              "\n");
}

TEST_F(TestSaveDataTest, TheCampaignSurvivesBeingWrittenOut)
{
    const LevelDatabase campaign = LevelDatabase::Parse(engine.assets.Read("Level/campaign.txt"), "shipped");
    // Compared through JSON, so the written text may differ from the shipped file as long as it
    // parses to the same campaign.
    EXPECT_TRUE(LevelDatabase::Parse(LevelFiles::ToLayoutText(campaign), "written").ToJson() ==
                campaign.ToJson());
}

TEST_F(TestSaveDataTest, TheSoldierDumpHoldsHealthThenDamageForEachType)
{
    tools.WriteSoldier();
    const std::vector<int> dump = Numbers(Output("bak/shibing.txt"));
    // One count, then 18 numbers for each of 15 types: nine levels of health, then nine of damage.
    ASSERT_EQ(dump.size(), 1u + 15 * 18);
    EXPECT_EQ(dump[0], 15);

    GameDataService tables(engine);
    tables.Init();
    const SoldierProp& archer = *tables.GetSoldierProp(SoldierType::GongBing, 3);
    // Skips the count and the first type's 18 numbers; level 3 sits at offset 2, index 21 in all.
    EXPECT_EQ(dump[1 + 18 + 2], archer.hp);
    // Damage is stored as the bits of a float in an int's place.
    EXPECT_FLOAT_EQ(std::bit_cast<float>(dump[1 + 18 + 9 + 2]), archer.attack / archer.attackSpeed);
}

} // namespace
} // namespace fc
