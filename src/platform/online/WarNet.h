#pragma once

#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "platform/online/OnlineClient.h"
#include "platform/service/AccountPorts.h"

namespace fc {

/// The player's online account: logs in with the save's credentials, and keeps the save's cloud copy. It
/// stands on the same node as the `OnlineClient`. What the back end misses while it is away is made up for
/// when it is back.
class WarNet : public Component, public SceneSingleton<WarNet> {
public:
    static constexpr const char* kDefaultRankID = "1";

    explicit WarNet(Node& node);

    /// Uploads the cloud copy of a bound save. A failure is logged; the next push brings everything again.
    void SaveNetData(UserData& userData);

    /// Takes the local online user's cloud copy into the save, if it wins. Requests no save.
    void LoadNetData();

    /// Logs in with an outside account, which the first time makes the online one.
    void AuthenticateByPlatform(const std::string& platformKey, const std::string& userID,
                                std::function<void(const OnlineLogin&)> onDone);

    /// For a change that the save has just taken: adds it to the leaderboard's score instead, which another
    /// device may have moved, and reports the sum.
    void RebaseRankScore(int change);
    /// Reports the save's rank score as it is.
    void ReportRankScore();

    /// The leaderboard of the rank score.
    std::string rankID = kDefaultRankID;

private:
    void Start() override;
    void OnConnected();
    void OnReConnected();
    void AutoLogin();
    void LogInOnceAtHome();
    void TakeRankScore(const OnlineScore& score);

    OnlineClient& m_onlineManager = *GetNode().Get<OnlineClient>();
    IUserDataService& m_userDataService = Service<IUserDataService>();
    IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();
    Subscription m_connected;
    bool m_atHome = true;
    bool m_loginPutOff = false;
    /// The login's cloud copy won though it is the same account's: another device has played since.
    bool m_playedElsewhere = false;
};

/// A leaderboard's value within the range of the rank score.
int ClampRankScore(std::int64_t value);

} // namespace fc
