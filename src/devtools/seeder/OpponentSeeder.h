#pragma once

#include "battle/level/LevelDatabase.h"
#include "core/types/SoldierData.h"
#include "engine/base/Random.h"
#include "engine/time/Clock.h"
#include "platform/online/OnlineWire.h"

#include <functional>

namespace fc {

class Assets;

/// Fills a back end with opponents of every strength, one account at a time. It waits for each answer and
/// touches nothing of the running game, so it belongs in a tool or on a thread of its own.
///
/// The commands can run in any order once the accounts exist. Each gives the number of accounts it has
/// served.
class OpponentSeeder {
public:
    static constexpr int kOpponents = 40;

    struct Setup {
        std::function<HttpResponse(const OnlineRequest&)> exchange;
        /// The army of opponent 1 to 40, with `x` and `z` in cells of the board.
        std::function<LevelDatabase::Layout(int level)> readArmy;
        std::string password;
        std::uint64_t seed = 1;
        Clock clock{};
    };

    explicit OpponentSeeder(Setup setup) : m_setup(std::move(setup)), m_random(m_setup.seed) {}

    /// A `readArmy` for the armies of Level/opponents.txt.
    static std::function<LevelDatabase::Layout(int)> ShippedArmies(const Assets& assets);

    /// Such an army as the records of a save.
    static SoldierDatas OnBoard(const LevelDatabase::Layout& army);

    /// Creates the accounts, then uploads their armies.
    int CreatePVPUser();
    int UploadPVPUserData();

    /// Reports scores about 100 apart.
    int CreatePVPRank();

private:
    bool InitPVPLevel(int level);
    bool ReportRank(const std::string& name, int score);
    bool Login(const std::string& name);
    bool Upload(const CustomData& values);
    HttpResponse Ask(OnlineRequest request) const;

    Setup m_setup;
    Random m_random;
    std::string m_token;
};

} // namespace fc
