#include "platform/online/WarNet.h"

#include "core/messages/GameStateMessages.h"
#include "engine/base/Log.h"
#include "platform/online/CloudCopy.h"

namespace fc {

int ClampRankScore(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMaxRankScore));
}

WarNet::WarNet(Node& node)
    : Component(node), SceneSingleton(this),
      m_connected(m_onlineManager.connected.Connect([this] { OnConnected(); }))
{
    Keep(m_onlineManager.reconnected.Connect([this] { OnReConnected(); }));
    Subscribe<GotoGameStateMessage>([this](const GotoGameStateMessage& message) {
        m_atHome = message.gameState == GameState::Startup;
        if (m_loginPutOff)
            LogInOnceAtHome();
    });
}

void WarNet::Start()
{
    if (m_thirdPartSDKService.HaveLogin())
        m_onlineManager.Connect();
}

void WarNet::OnConnected()
{
    m_connected.Dispose();
    AutoLogin();
}

void WarNet::OnReConnected()
{
    if (!m_onlineManager.LocalUser())
        return LogInOnceAtHome();
    // For the uploads that were lost meanwhile.
    m_userDataService.Save(false);
    if (m_userDataService.GetUserData().rankScoreUnreported)
        ReportRankScore();
}

// A login may bring another device's army, which must not replace one that stands on the board.
void WarNet::LogInOnceAtHome()
{
    m_loginPutOff = !m_atHome;
    if (m_atHome)
        AutoLogin();
}

void WarNet::AutoLogin()
{
    const UserData& userData = m_userDataService.GetUserData();
    if (userData.userName.Get().empty())
        return;

    m_onlineManager.Authenticate(
        *this, userData.userName, userData.password, [this](const std::string& error) {
            if (!error.empty())
                return Log::Info("Login failed: {}", error);

            m_onlineManager.LoadOwnScore(*this, rankID, [this](const std::optional<OnlineScore>& score) {
                if (score)
                    TakeRankScore(*score);
            });
            LoadNetData();
            if (CloudCopy::IsBehind(*m_onlineManager.LocalUser(), m_userDataService.GetUserData()))
                m_userDataService.Save(false);
            Log::Info("Login success: ID {}", m_onlineManager.LocalUser()->id);
        });
}

void WarNet::AuthenticateByPlatform(const std::string& platformKey, const std::string& userID,
                                    std::function<void(const OnlineLogin&)> onDone)
{
    m_onlineManager.AuthenticateByPlatform(
        *this, platformKey, userID, [this, onDone](const std::string& error) {
            if (!error.empty())
                return onDone({.success = false, .error = error});

            // The cloud copy does not carry the score, and a new device must not show none until its next
            // start.
            m_onlineManager.LoadOwnScore(*this, rankID, [this](const std::optional<OnlineScore>& score) {
                if (!score || !(score->reported || m_userDataService.GetUserData().rankScoreUnreported))
                    return;
                TakeRankScore(*score);
                m_userDataService.Save(false);
            });
            const OnlineUser& user = *m_onlineManager.LocalUser();
            onDone({.success = true,
                    .id = std::to_string(user.id),
                    .userName = user.userName,
                    .password = user.password});
        });
}

void WarNet::TakeRankScore(const OnlineScore& score)
{
    UserData& userData = m_userDataService.GetUserData();
    // A leaderboard that has never heard of the player has no score to give: the save's is reported.
    if (!score.reported) {
        if (userData.rankScore != 0 || userData.rankScoreUnreported)
            ReportRankScore();
        return;
    }
    const int leaderboard = ClampRankScore(score.value);
    const bool higherElsewhere = std::exchange(m_playedElsewhere, false) && leaderboard > userData.rankScore;
    if (userData.rankScoreUnreported && !higherElsewhere)
        return ReportRankScore();
    userData.rankScore = leaderboard;
    if (std::exchange(userData.rankScoreUnreported, false))
        m_userDataService.Save(false);
}

void WarNet::RebaseRankScore(int change)
{
    const int asked = m_userDataService.GetUserData().rankScore;
    m_onlineManager.LoadOwnScore(*this, rankID, [=, this](const std::optional<OnlineScore>& score) {
        UserData& userData = m_userDataService.GetUserData();
        // A later change has been reported on top of this one already.
        if (!score || userData.rankScore != asked)
            return;
        userData.rankScore = ClampRankScore(std::int64_t{change} + ClampRankScore(score->value));
        m_userDataService.Save(false);
        ReportRankScore();
    });
}

// The whole score and not the change, so that a report whose answer was lost can be sent again.
void WarNet::ReportRankScore()
{
    if (!m_onlineManager.LocalUser())
        return;
    const int reported = m_userDataService.GetUserData().rankScore;
    m_onlineManager.ReportScore(*this, rankID, reported, [=, this](const std::string& error) {
        if (!error.empty())
            return Log::Warn("Score report failed: {}", error);
        UserData& userData = m_userDataService.GetUserData();
        if (userData.rankScore != reported)
            return;
        userData.rankScoreUnreported = false;
        m_userDataService.Save(false);
    });
}

void WarNet::SaveNetData(UserData& userData)
{
    OnlineUser* user = m_onlineManager.LocalUser();
    if (!userData.bindAccount || !m_thirdPartSDKService.HaveLogin() || !m_onlineManager.IsInitialised() ||
        !user)
        return;

    userData.country = m_userDataService.ToCountryNameCode();
    for (auto& [key, value] : CloudCopy::Write(userData, user->userName))
        user->customData[key] = std::move(value);
    m_onlineManager.UpdateUser(*this, {.refresh = true, .replace = false}, [](const std::string& error) {
        if (error.empty())
            Log::Info("Save success");
        else
            Log::Warn("Save failed: {}", error);
    });
}

void WarNet::LoadNetData()
{
    UserData& userData = m_userDataService.GetUserData();
    const OnlineUser* user = m_onlineManager.LocalUser();
    const SoldierDatas armyBefore = userData.soldiers.list;
    if (!user)
        return;
    const bool otherAccount = user->userName != userData.userName.Get();
    if (!CloudCopy::ReadIfItWins(*user, userData))
        return;

    // Another account's progress goes on, and so does its score. The same account's copy, written by
    // another device, carries no score: one earned here that the leaderboard has not heard of stays, and is
    // reported when the leaderboard answers, unless that device has taken the score higher meanwhile. The
    // orders delivered are the device's, whatever copy wins.
    if (otherAccount)
        userData.rankScoreUnreported = false;
    m_playedElsewhere = !otherAccount;
    if (const auto country = user->customData.find("country"); country != user->customData.end()) {
        const std::string deviceCountry = m_userDataService.ToCountryNameCode();
        if (country->second.empty() || country->second != deviceCountry)
            userData.country = deviceCountry;
    }
    m_userDataService.AdoptLoadedValues();

    // A slow answer can find the player on the board already, among groups that are no longer in the save.
    if (!m_atHome && userData.soldiers.list != armyBefore)
        MessageHub::Publish(GotoGameStateMessage{{this}, GameState::Startup});
}

} // namespace fc
