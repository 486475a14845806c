#pragma once

#include "devtools/seeder/OpponentSeeder.h"

#include <filesystem>

namespace fc {

class Engine;

/// The commands of fennowcrag-tools. Their files and the test accounts' password are the settings "tools.*",
/// where a relative path counts from the data folder. A command that fails throws an `Error`.
class TestSaveData {
public:
    static constexpr int kCampaignLevels = 270;

    /// Lays the data folder over the assets, so that it can hold text layouts.
    explicit TestSaveData(Engine& engine);

    void WriteSoldier();

    /// Converts the text layout "Level/level<N>.txt".
    void WriteLevel(int level);

    /// Rebuilds the campaign from binary level files. The levels before one that fails are kept.
    void InitLevelDatabase();
    void ExportSeveData();

    /// These seed the server that "onlineUrl" names.
    void CreatePVPUser() { Seed(&OpponentSeeder::CreatePVPUser); }
    void UploadPVPUserData() { Seed(&OpponentSeeder::UploadPVPUserData); }
    void CreatePVPRank() { Seed(&OpponentSeeder::CreatePVPRank); }

private:
    void InitLevel(int level);
    void Seed(int (OpponentSeeder::*command)());
    std::function<LevelDatabase::Layout(int)> PvpArmies() const;
    std::filesystem::path PathOf(std::string_view setting) const;
    const std::string& RequiredSetting(std::string_view name) const;

    Engine& m_engine;
    LevelDatabase m_levelDataBase;
};

} // namespace fc
