/*
 * Developer commands that convert game data into files, and one that seeds opponents on a server.
 * File locations come from settings through PathOf, and output goes through Write, which replaces
 * a file atomically and logs it. InitLevelDatabase writes the text that ExportSeveData later
 * prefers as its source, so run them in that order to export rebuilt levels.
 */
#include "devtools/converters/TestSaveData.h"

#include "battle/level/BinaryLevels.h"
#include "core/data/GameDataService.h"
#include "devtools/converters/LevelFiles.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"
#include "platform/online/HttpTransport.h"

namespace fc {
namespace {

constexpr const char* kShippedCampaign = "Level/campaign.txt";

void Write(const std::filesystem::path& file, std::string_view bytes)
{
    WriteFileAtomically(file, bytes);
    Log::Info("Wrote {}", file.string());
}

} // namespace

TestSaveData::TestSaveData(Engine& engine) : m_engine(engine)
{
    // Lets the asset reads below find files in the data directory too.
    engine.assets.AddRoot(engine.dataDir);
}

void TestSaveData::WriteSoldier()
{
    GameDataService gameData(m_engine);
    gameData.Init();
    Write(PathOf("tools.soldierDump"), LevelFiles::DumpSoldiers(gameData));
}

void TestSaveData::WriteLevel(int level)
{
    const std::string layout = fmt::format("Level/level{}.txt", level);
    Write(PathOf("tools.convertedLevelFolder") / fmt::format("Level{}.txt", level),
          LevelFiles::ConvertLayout(m_engine.assets.Read(layout), layout));
}

void TestSaveData::InitLevelDatabase()
{
    const auto store = [this] {
        Write(PathOf("tools.levelDatabase"), LevelFiles::ToLayoutText(m_levelDataBase));
    };
    // Starts empty, so a second run does not append to the levels of the first.
    m_levelDataBase = {};
    try {
        for (int level = 1; level <= kCampaignLevels; ++level)
            InitLevel(level);
    } catch (const Error&) {
        // The levels read before the fault are still stored, and the error is passed on. If level
        // 1 fails, nothing is written.
        if (!m_levelDataBase.levelEntries.empty())
            store();
        throw;
    }
    store();
}

void TestSaveData::InitLevel(int level)
{
    m_levelDataBase.levelEntries.push_back({BinaryLevels(PathOf("tools.levelFolder")).Read(level)});
}

void TestSaveData::ExportSeveData()
{
    const std::filesystem::path rebuilt = PathOf("tools.levelDatabase");
    // Without a rebuilt database, the shipped campaign is exported.
    const std::filesystem::path source = exists(rebuilt) ? rebuilt : m_engine.assets.Path(kShippedCampaign);
    Write(PathOf("tools.levelExport"),
          LevelDatabase::Parse(ReadFile(source), source.string()).ToJson() + "\n");
}

void TestSaveData::Seed(int (OpponentSeeder::*command)())
{
    // The exchange refers to this transport, so it must live as long as the seeder.
    HttpTransport server(RequiredSetting("onlineUrl"));
    const auto exchange = [&server](const OnlineRequest& request) {
        server.Begin(request);
        HttpResponse response = server.Finish(IOnlineTransport::kUntilDone).value();
        // Status 0 means that no answer came. Other statuses, HTTP errors included, go to the
        // seeder.
        if (response.status == 0)
            throw Error("the server does not answer: {}", response.error);
        return response;
    };
    OpponentSeeder seeder({exchange, PvpArmies(), RequiredSetting("tools.accountPassword"),
                           Random::FreshSeed(), m_engine.clock});
    // The command returns how many accounts were served, and fewer than all is an error.
    if (const int served = (seeder.*command)(); served < OpponentSeeder::kOpponents)
        throw Error("only {} of the {} accounts were served", served, OpponentSeeder::kOpponents);
}

std::function<LevelDatabase::Layout(int)> TestSaveData::PvpArmies() const
{
    if (m_engine.settings.GetString("tools.pvpLevelFolder").empty())
        return OpponentSeeder::ShippedArmies(m_engine.assets);
    // The function holds its own BinaryLevels, so it does not depend on this object after the
    // return.
    return std::bind_front(&BinaryLevels::Read, BinaryLevels(PathOf("tools.pvpLevelFolder")));
}

std::filesystem::path TestSaveData::PathOf(std::string_view setting) const
{
    // An absolute path in the setting replaces the data directory.
    return m_engine.dataDir / RequiredSetting(setting);
}

const std::string& TestSaveData::RequiredSetting(std::string_view name) const
{
    const std::string& value = m_engine.settings.GetString(name);
    // An empty value counts as not set, and the error names the file to edit.
    if (value.empty())
        throw Error("set \"{}\" in {}", name, (m_engine.dataDir / "settings.json").string());
    return value;
}

} // namespace fc
