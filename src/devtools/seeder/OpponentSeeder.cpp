/*
 * Works through a fixed list of accounts and gives each an army and a score by requests through
 * the exchange function of the setup. Login stores the account's token in m_token, and Ask puts it
 * on each request, so a login must come before anything done for an account. One failed account
 * does not stop the others; it is just left out of the count.
 */
#include "devtools/seeder/OpponentSeeder.h"

#include "core/save/UserData.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "platform/online/CloudCopy.h"
#include "platform/online/WarNet.h"

namespace fc {
namespace {

// The name at index n belongs to opponent n + 1, who gets army n + 1 and a score near 100 * (n +
// 1). Changing the order gives existing accounts other armies.
constexpr std::array<const char*, OpponentSeeder::kOpponents> kUserNames{
    "Pip Tansley",   "Milo Brack",    "Wren Oakes",   "Tobin Reed",   "Nell Harrow",   "Jory Finch",
    "Ada Quill",     "Bram Hollis",   "Suki Marlow",  "Otto Venn",    "Ivy Calder",    "Hugo Thatch",
    "Mina Sorrel",   "Rafe Dunmore",  "Lena Birch",   "Cosmo Pike",   "Tess Alder",    "Dario Flint",
    "Noor Ashby",    "Emil Garrow",   "Freya Stroud", "Kenji Rowe",   "Opal Winters",  "Linus Crane",
    "Zara Holt",     "Anders Moss",   "Priya Locke",  "Mateo Thorne", "Greta Vale",    "Idris Hawke",
    "Yuna Sterling", "Caspar Wolde",  "Maren Frost",  "Tariq Stone",  "Elsa Raventon", "Viktor Brand",
    "Sable Kincaid", "Leon Ironwood", "Astrid Gale",  "Magnus Crowe",
};

constexpr const char* kArmiesFile = "Level/opponents.txt";
constexpr int kBoardColumns = 7;
constexpr int kScoreStep = 100;
constexpr int kScoreScatter = 25;
constexpr int kLowestScore = 10;
constexpr int kHighestScore = 4000;

} // namespace

std::function<LevelDatabase::Layout(int)> OpponentSeeder::ShippedArmies(const Assets& assets)
{
    // The file is parsed once and the function owns the result, so the assets are not needed
    // afterwards. Levels count from 1 and the entries from 0.
    return [armies = LevelDatabase::Parse(assets.Read(kArmiesFile), kArmiesFile)](int level) {
        // The rows are centred on the campaign's lattice, which is wider than the board.
        LevelDatabase::Layout army = armies.levelEntries.at(level - 1).soliderEntries;
        // Takes off the columns left of the board. Were the lattice 11 wide, (11 - 7) / 2 = 2, and
        // column 5 would become column 3. The army is a copy, so asking for the same level twice
        // does not shift it twice.
        for (LevelDatabase::SoldierEntry& group : army)
            group.x -= (LevelDatabase::kLatticeColumns - kBoardColumns) / 2;
        return army;
    };
}

SoldierDatas OpponentSeeder::OnBoard(const LevelDatabase::Layout& army)
{
    SoldierDatas groups;
    // Cells are numbered row by row: x = 3 in row z = 2 is cell 3 + 2 * 7 = 17.
    for (const auto& [type, level, x, z] : army)
        groups.push_back(MakeSoldierData(type, level, x + z * kBoardColumns));
    return groups;
}

int OpponentSeeder::CreatePVPUser()
{
    for (const char* name : kUserNames) {
        const std::string error = OnlineWire::ErrorOf(Ask(OnlineWire::CreateAccount(name, m_setup.password)));
        // A refused name is logged and the loop goes on. The result counts the uploads that
        // follow, not the accounts created.
        if (!error.empty())
            Log::Warn("create failed: {}", error);
    }
    return UploadPVPUserData();
}

int OpponentSeeder::UploadPVPUserData()
{
    int served = 0;
    for (int level = 1; level <= kOpponents; ++level)
        served += InitPVPLevel(level);
    return served;
}

int OpponentSeeder::CreatePVPRank()
{
    int served = 0;
    for (int i = 0; i < kOpponents; ++i) {
        // The first score lies within 25 of 100 and the last is cut off at 4000. As the scatter is
        // a quarter of the step, neighbours stay in order.
        const int score = kScoreStep * (i + 1) + m_random.Range(-kScoreScatter, kScoreScatter);
        served += ReportRank(kUserNames[i], std::clamp(score, kLowestScore, kHighestScore));
    }
    return served;
}

bool OpponentSeeder::InitPVPLevel(int level)
{
    const std::string name = kUserNames[level - 1];
    UserData userData;
    userData.Init(DataVersionType::US, m_setup.clock);
    userData.name = name;
    userData.country = "US";
    userData.soldiers = {OnBoard(m_setup.readArmy(level))};

    if (!Login(name))
        return false;
    // The score comes from the ranking, so that the uploaded save agrees with it. Without a
    // readable score nothing is uploaded.
    const std::optional<OnlineScore> score =
        OnlineWire::ReadScore(Ask(OnlineWire::OwnScore(WarNet::kDefaultRankID)));
    if (!score)
        return false;
    userData.rankScore = ClampRankScore(score->value);
    return Upload(CloudCopy::Write(userData, name));
}

bool OpponentSeeder::ReportRank(const std::string& name, int score)
{
    if (!Login(name))
        return false;
    const bool reported =
        OnlineWire::ErrorOf(Ask(OnlineWire::ReportScore(WarNet::kDefaultRankID, score))).empty();
    Log::Debug("{}", reported ? "Success score" : "Failed");
    // Upload stands first so that it runs even when the report failed. Both must succeed for the
    // account to count.
    return Upload({{"rankScore", std::to_string(score)}}) && reported;
}

bool OpponentSeeder::Login(const std::string& name)
{
    const std::optional<OnlineUser> user =
        OnlineWire::ReadLogin(Ask(OnlineWire::Login(name, m_setup.password)));
    // A failed login clears the token, so no later request goes out in the name of the previous
    // account.
    m_token = user ? user->token : "";
    return user.has_value();
}

bool OpponentSeeder::Upload(const CustomData& values)
{
    const std::string error = OnlineWire::ErrorOf(Ask(OnlineWire::UpdateUser(values, {})));
    if (error.empty())
        Log::Debug("Save success");
    else
        Log::Warn("Save failed: {}", error);
    return error.empty();
}

HttpResponse OpponentSeeder::Ask(OnlineRequest request) const
{
    request.token = m_token;
    return m_setup.exchange(request);
}

} // namespace fc
