/*
 * Loads the game's tables through GameDataService and checks their contents and the treatment of
 * override files under Json in the data folder. A test writes its files first and then calls
 * Init(), which reads them. A bad override ends in a log line and the shipped table, whereas a
 * shipped table that fails its check makes Init() throw. The last test covers recruit prices,
 * which need no tables.
 */
#include "core/data/GameDataService.h"
#include "core/data/GetVersionData.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Error.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace fc {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class GameDataTest : public EngineTest {
protected:
    /// A soldier may shoot any effect but the one that a hero is born in.
    static bool IsProjectile(std::string_view name) { return name != "BornHero"; }

    GameDataService tables{engine, IsProjectile};
};

TEST_F(GameDataTest, AMergedGroupIsWorthAboutBothItsHalves)
{
    // The factor 1.0 makes the product floating point, so hp times attack can't overflow as
    // integers.
    const auto worth = [](const SoldierProp& prop) {
        return prop.num * std::sqrt(1.0 * prop.hp * prop.attack);
    };
    tables.Init();
    for (const SoldierType type : kSoldierTypes) {
        EXPECT_EQ(tables.GetSoldierProp(type, 0), nullptr);
        for (int level = 1; level < kMaxSoldierLevel; ++level) {
            SCOPED_TRACE(fmt::format("{} {}", NameOf(type), level));
            const SoldierProp* half = tables.GetSoldierProp(type, level);
            const SoldierProp* merged = tables.GetSoldierProp(type, level + 1);
            ASSERT_TRUE(half && merged);
            EXPECT_GE(merged->hp, half->hp);
            EXPECT_GE(merged->attack, half->attack);

            // A second hero of a type may not take the field, so any gain pays for that merge.
            const double least = IsHeroType(type) ? 1.25 : 1.75;
            // Two halves are worth 2 together, which lies in the middle of 1.75 to 2.25; with num
            // unchanged, doubling both hp and attack gives exactly 2.
            EXPECT_THAT(worth(*merged) / worth(*half), AllOf(testing::Gt(least), testing::Lt(2.25)));
        }
    }
}

TEST_F(GameDataTest, EverySignInDayHasItsPictureAndName)
{
    tables.Init();
    engine.localization.AddTable("WarLocalization");
    ASSERT_EQ(tables.GetSignInDataConfig().list.size(), 7u);
    for (const SignInData& day : tables.GetSignInDataConfig().list) {
        EXPECT_TRUE(engine.sprites.Has(day.icon)) << day.icon;
        EXPECT_TRUE(engine.localization.Has(day.NameKey)) << day.NameKey;
    }
}

TEST_F(GameDataTest, TheDataFolderOverridesStatisticsAndLevelsOnly)
{
    // The type in the file is 7, yet the row must come back as JianShi. One row replaces the whole
    // table, so level 2 no longer exists.
    dataDir.Write("Json/JianShi.json", R"([{"type": 7, "hp": 5}])");
    dataDir.Write("Json/Level.json", "[]");
    dataDir.Write("Json/SignInAward.json", "[]");
    tables.Init();

    const SoldierProp* row = tables.GetSoldierProp(SoldierType::JianShi, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->type, SoldierType::JianShi);
    EXPECT_EQ(row->hp, 5);
    EXPECT_EQ(tables.GetSoldierProp(SoldierType::JianShi, 2), nullptr);
    EXPECT_EQ(tables.GetLevelProp().chouBingCoin, 1500);
    EXPECT_FALSE(tables.GetSignInDataConfig().list.empty());
}

TEST_F(GameDataTest, AMalformedOverrideIsNamedAndTheShippedTableUsed)
{
    // Rows count from 1, so the empty first row puts the second case's fault in row 2. 99999999999
    // doesn't fit a 32-bit int. In the last case IsProjectile() accepts NuCheJian and refuses
    // BornHero.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[\n{\"hp\": }]", "line 2"},
        {R"([{}, {"hp": "many"}])", R"(row 2: "hp")"},
        {R"([{"hp": 99999999999}])", R"(row 1: "hp")"},
        {R"([{"num": 10}])", R"(row 1: "num")"},
        {R"({"hp": 1})", "array"},
        {R"([{"projectile": "NuCheJian"}, {"projectile": "BornHero"}])",
         R"(row 2: "projectile" names "BornHero")"},
    };
    for (const auto& [text, place] : cases) {
        LogCapture log;
        dataDir.Write("Json/NuChe.json", text);
        tables.Init();
        EXPECT_THAT(log.text, AllOf(HasSubstr("NuChe.json"), HasSubstr(place)));
        // The files have at most two rows, so finding the top level shows that no part of a faulty
        // file replaced the table.
        EXPECT_NE(tables.GetSoldierProp(SoldierType::NuChe, kMaxSoldierLevel), nullptr);
    }
}

TEST_F(GameDataTest, AShippedSoldierThatShootsNoProjectileStopsTheStart)
{
    GameDataService strict{engine, [](std::string_view name) { return name != "NuCheJian"; }};
    EXPECT_THAT([&] { strict.Init(); }, testing::ThrowsMessage<Error>(AllOf(HasSubstr("Json/NuChe.json"),
                                                                            HasSubstr(R"("NuCheJian")"))));
}

TEST(RecruitPrice, RisesAlongItsEconomysCurveToTheTop)
{
    using enum DataVersionType;
    // China's prices fit 100 + 100 x recruits up to 5000: 48 recruits give 4900. At two billion
    // recruits that product would overflow an int, and the top must hold there too.
    const std::vector<std::tuple<DataVersionType, int, int>> cases{
        {China, 0, 100}, {China, 48, 4900}, {China, 2'000'000'000, 5000},
        {US, 10, 200},   {US, 11, 300},     {US, 59, 5000}};
    for (const auto& [version, recruits, price] : cases)
        EXPECT_EQ(GetVersionData::GetChouBingCoin(version, recruits), price) << recruits;
}

} // namespace
} // namespace fc
