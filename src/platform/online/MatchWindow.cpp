/*
 * Searches for an opponent while the window shows the player's rank, then starts the fight after
 * the window has closed. The routine DoMatch pings the back end, which leads to GetNetData, and
 * watches m_matchUser until the search callback fills it or time runs out.
 */
#include "platform/online/MatchWindow.h"

#include "core/messages/GameStateMessages.h"
#include "core/sound/SFXManager.h"
#include "core/widgets/UIRefInstance.h"
#include "engine/Engine.h"
#include "platform/online/OpponentSearch.h"

namespace fc {
namespace {

constexpr float kCheckInterval = 0.5f;
constexpr float kShortestSearch = 2;
constexpr float kLongestSearch = 30;
constexpr float kBattleDelay = 0.5f;

} // namespace

MatchWindow::MatchWindow(Node& node) : OnlineWindow(node)
{
    Handle("OnCancel", [this] { OnCancel(); });
}

void MatchWindow::OnCreate()
{
    const int rankScore = m_userDataService.GetUserData().rankScore;
    Find<Image>("rankIcon").sprite = &UIRefInstance::instance->GetRankIcon(rankScore);
    Find<Text>("rankText").SetNumber(rankScore);
    // Without a local user there is nothing to search with, and the routine does not start.
    if (m_client.LocalUser())
        Run(DoMatch());
}

void MatchWindow::GetNetData()
{
    const OnlineUser* user = m_client.LocalUser();
    if (!user)
        return;
    m_client.FindRandomUsers(*this,
                             OpponentConditions(m_userDataService.GetUserData().rankScore, user->userName), 1,
                             [this](const std::optional<std::vector<OnlineUser>>& found) {
                                 // An empty or failed search leaves m_matchUser unset, so DoMatch
                                 // goes on waiting.
                                 if (found && !found->empty())
                                     m_matchUser = found->front();
                             });
}

Routine MatchWindow::DoMatch()
{
    PingBackEnd();

    float waitTime = 0;
    for (; waitTime < kLongestSearch && !m_matchUser; waitTime += kCheckInterval)
        co_await Seconds(kCheckInterval);
    // An opponent found after 1 second still leaves the search on screen for another 1, to make up
    // the shortest 2.
    if (waitTime < kShortestSearch)
        co_await Seconds(kShortestSearch - waitTime);

    // A cancelled window lives on for as long as it takes to leave.
    if (IsDismissed())
        co_return;
    if (m_matchUser)
        Challenge(*m_matchUser);
    Dismiss();
}

void MatchWindow::Challenge(const OnlineUser& opponent)
{
    SFXManager::Play(m_matchAudio);
    // Without a readable army no fight is scheduled, but DoMatch still dismisses the window.
    const std::optional<SoldierDataList> army = ReadOpponentArmy(opponent);
    if (!army)
        return;
    // The fight follows the window out, and the start screen takes touches meanwhile: one that leads
    // elsewhere has the last word.
    auto leftHome = std::make_shared<bool>(false);
    auto watch = std::make_shared<Subscription>(
        MessageHub::Subscribe<GotoGameStateMessage>([leftHome](const GotoGameStateMessage& message) {
            *leftHome = *leftHome || message.gameState != GameState::Startup;
        }));
    // The engine's executor holds this task, and the captured watch keeps the subscription alive
    // until it has run.
    GetEngine().executor.After(kBattleDelay, [army, watch, leftHome, sender = Ref<MatchWindow>(*this)] {
        if (!*leftHome)
            MessageHub::Publish(GotoGameStateMessage::PVPSpin(sender.Get(), *army));
    });
}

} // namespace fc
