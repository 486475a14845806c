/*
 * Queues requests to the back end and sends them one by one through the transport. Send adds the
 * user's token and Enqueue starts the request if the line is idle; Update collects the response,
 * and Conclude removes the exchange, starts the next and calls back. A refused token takes a
 * detour through Renews and Renewed, which log in again while the refused exchange stays at the
 * front. While the queue is not empty, its front is the exchange being served, and the other
 * methods rely on that.
 */
#include "platform/online/OnlineClient.h"

#include "engine/base/Log.h"

namespace fc {
namespace {

using namespace std::chrono_literals;

constexpr double kReconnectSeconds = 1;
constexpr std::chrono::milliseconds kPatienceAtExit = 2s;
constexpr int kStatusUnauthorized = 401;
constexpr int kStatusBadGateway = 502;

/// No answer at all, or only that of a proxy in front of the server.
bool IsUnreachable(const HttpResponse& response)
{
    // 502, 503 and 504 count as unreachable, whereas 500 is an answer from the server itself.
    return response.status == 0 || response.status >= kStatusBadGateway;
}

} // namespace

OnlineClient::OnlineClient(Node& node, std::unique_ptr<IOnlineTransport> transport, Pace pace)
    : Component(node), SceneSingleton(this), m_transport(std::move(transport)), m_pace(pace)
{
}

OnlineClient::~OnlineClient()
{
    while (!m_exchanges.empty()) {
        // The patience is per exchange: three in the queue may hold up the exit for about 6
        // seconds. The first one without a usable answer ends the wait, and no callbacks run here.
        const std::optional<HttpResponse> response = m_transport->Finish(kPatienceAtExit);
        m_exchanges.pop_front();
        if (!response || IsUnreachable(*response) || m_exchanges.empty())
            return;
        m_transport->Begin(m_exchanges.front().request);
    }
}

void OnlineClient::Connect()
{
    Ping(*this, false, [this](const std::string& error) {
        if (error.empty())
            return connected.Emit();
        Log::Warn("The online back end does not answer: {}", error);
        Reconnect();
    });
}

void OnlineClient::Reconnect()
{
    // The flag stays set through all rounds of retrying, so further calls do not start a second
    // loop.
    if (!std::exchange(m_reconnecting, true))
        Run(TryToReconnect());
}

Routine OnlineClient::TryToReconnect()
{
    co_await RealSeconds(kReconnectSeconds);
    Ping(*this, false, [this](const std::string& error) {
        // Any error leads to another round, a refusal by the server as much as silence.
        if (!error.empty())
            return Run(TryToReconnect());
        // Cleared before the signal, so that a listener which calls Reconnect can start a new
        // loop.
        m_reconnecting = false;
        reconnected.Emit();
    });
}

void OnlineClient::Ping(Component& owner, bool onlyIfAuthenticated, OnDone onDone)
{
    Send(owner, OnlineWire::Ping(onlyIfAuthenticated),
         [onDone](const HttpResponse& response) { onDone(OnlineWire::ErrorOf(response)); });
}

void OnlineClient::AskTime(std::function<void(const HttpResponse&)> onReply)
{
    Send(*this, OnlineWire::Ping(false), std::move(onReply));
}

void OnlineClient::Authenticate(Component& owner, const std::string& userName, const std::string& password,
                                OnDone onDone)
{
    // Every start of a save that was never bound comes here, and need not trouble the back end.
    if (password.empty())
        return owner.After(0, [onDone] { onDone("no password"); });
    Login(owner, OnlineWire::Login(userName, password), password, std::move(onDone));
}

void OnlineClient::AuthenticateByPlatform(Component& owner, const std::string& platformKey,
                                          const std::string& userId, OnDone onDone)
{
    Login(owner, OnlineWire::LoginOutside(platformKey, userId), "", std::move(onDone));
}

void OnlineClient::AutoLogin(Component& owner, OnDone onDone)
{
    // Throws if there is no local user, so ask CanAutoLogin first. A user without a stored
    // password gets the error "no password".
    Authenticate(owner, m_localUser.value().userName, m_localUser->password, std::move(onDone));
}

void OnlineClient::Login(Component& owner, OnlineRequest request, const std::string& password, OnDone onDone)
{
    // The client's own exchange: the login holds even if whoever asked for it is gone.
    Enqueue(
        {std::move(request), *this, [=, this, asker = Ref<Component>(owner)](const HttpResponse& response) {
             std::string error = OnlineWire::ErrorOf(response);
             // A success replaces the whole local user, custom data included. The password that
             // was typed goes over the answer's; an outside login passes none and keeps what the
             // answer holds.
             if (std::optional<OnlineUser> user = OnlineWire::ReadLogin(response)) {
                 m_localUser = std::move(user);
                 if (!password.empty())
                     m_localUser->password = password;
             } else if (error.empty()) {
                 error = "the answer holds no user";
             }
             if (asker)
                 onDone(error);
         }});
}

void OnlineClient::UpdateUser(Component& owner, UpdateOptions options, OnDone onDone)
{
    const OnlineUser& user = m_localUser.value();
    // The body is built from the custom data as it is now; changes made while the request waits
    // are not in it.
    Send(owner, OnlineWire::UpdateUser(user.customData, options),
         [this, id = user.id, onDone](const HttpResponse& response) {
             // Another user may have logged in meanwhile, and must not receive this one's data.
             if (std::optional<CustomData> stored = OnlineWire::ReadCustomData(response);
                 stored && m_localUser->id == id)
                 m_localUser->customData = std::move(*stored);
             onDone(OnlineWire::ErrorOf(response));
         });
}

void OnlineClient::FindRandomUsers(Component& owner, const std::vector<SearchCondition>& conditions,
                                   int count, OnLoaded<std::vector<OnlineUser>> onLoaded)
{
    Send(owner, OnlineWire::Search(conditions, count),
         [onLoaded](const HttpResponse& response) { onLoaded(OnlineWire::ReadUsers(response)); });
}

void OnlineClient::LoadScores(Component& owner, const LeaderboardRange& range,
                              OnLoaded<std::vector<OnlineScore>> onLoaded)
{
    Send(owner, OnlineWire::Scores(range),
         [onLoaded](const HttpResponse& response) { onLoaded(OnlineWire::ReadScores(response)); });
}

void OnlineClient::LoadOwnScore(Component& owner, const std::string& board, OnLoaded<OnlineScore> onLoaded)
{
    // Without a login there is no own score, and nobody to ask for one.
    if (!m_localUser)
        return owner.After(0, [onLoaded] { onLoaded(std::nullopt); });
    Send(owner, OnlineWire::OwnScore(board),
         [onLoaded](const HttpResponse& response) { onLoaded(OnlineWire::ReadScore(response)); });
}

void OnlineClient::ReportScore(Component& owner, const std::string& board, std::int64_t value, OnDone onDone)
{
    Send(owner, OnlineWire::ReportScore(board, value),
         [onDone](const HttpResponse& response) { onDone(OnlineWire::ErrorOf(response)); });
}

void OnlineClient::Send(Component& owner, OnlineRequest request, OnReply onReply)
{
    // Taken now: what one user asked for must not be done as the next.
    if (m_localUser)
        request.token = m_localUser->token;
    Enqueue({std::move(request), owner, std::move(onReply)});
}

void OnlineClient::Enqueue(Exchange exchange)
{
    m_exchanges.push_back(std::move(exchange));
    // A size of 1 means that the line was idle. Otherwise Conclude starts the request when its
    // turn comes.
    if (m_exchanges.size() == 1)
        m_transport->Begin(m_exchanges.front().request);
}

void OnlineClient::Update(float /*deltaTime*/)
{
    const std::chrono::milliseconds patience = m_pace == Pace::Lockstep ? IOnlineTransport::kUntilDone : 0ms;
    // In lockstep the loop also waits for requests that callbacks add on the way, so the queue is
    // normally empty when the frame goes on.
    while (!m_exchanges.empty()) {
        const std::optional<HttpResponse> response = m_transport->Finish(patience);
        if (!response)
            return;
        // While m_refusal is set, the response belongs to the login sent in place of the front
        // exchange, not to that exchange.
        if (m_refusal)
            Renewed(*response);
        else
            Conclude(*response);
    }
}

void OnlineClient::Conclude(const HttpResponse& response)
{
    // Must come first, since a renewal needs the exchange to stay at the front.
    if (Renews(response))
        return;
    // Those that queue behind a dead line fail with it, or each would wait for a time-out of its own.
    const auto end = IsUnreachable(response) ? m_exchanges.end() : m_exchanges.begin() + 1;
    // Taken out of the queue, and the next request begun, before any callback runs: callbacks may
    // enqueue more, which would upset a walk over the deque.
    const std::vector<Exchange> ended(m_exchanges.begin(), end);
    m_exchanges.erase(m_exchanges.begin(), end);
    if (!m_exchanges.empty())
        m_transport->Begin(m_exchanges.front().request);

    // A first contact that fails is left to Connect, which retries by itself; from then on a dead
    // line starts the reconnection here.
    if (!IsUnreachable(response))
        m_initialised = true;
    else if (m_initialised)
        Reconnect();
    // A refusal of an older token says nothing about the present one: if the request went out with
    // A and the user now holds B, B stays.
    if (response.status == kStatusUnauthorized && m_localUser && m_localUser->token == ended[0].request.token)
        m_localUser->token.clear();

    for (const Exchange& exchange : ended) {
        if (exchange.owner)
            Log::Guarded([&] { exchange.onReply(response); });
    }
}

bool OnlineClient::Renews(const HttpResponse& response)
{
    Exchange& refused = m_exchanges.front();
    // One renewal per exchange, or a server that keeps refusing would cause an endless loop. It
    // also takes a stored password and a token that is still the current one; logins carry no
    // token and so do not qualify.
    if (response.status != kStatusUnauthorized || refused.renewed || refused.request.token.empty() ||
        !m_localUser || m_localUser->token != refused.request.token || m_localUser->password.empty())
        return false;
    refused.renewed = true;
    m_refusal = response;
    // Goes straight to the transport, past the queue, because the refused exchange still holds the
    // front.
    m_transport->Begin(OnlineWire::Login(m_localUser->userName, m_localUser->password));
    return true;
}

void OnlineClient::Renewed(const HttpResponse& response)
{
    const HttpResponse refusal = *std::exchange(m_refusal, std::nullopt);
    const std::optional<OnlineUser> user = OnlineWire::ReadLogin(response);
    // If the login gets no answer, Conclude fails the whole queue with that response. If it is
    // turned down, the caller sees the original 401, which `renewed` keeps from starting another
    // login.
    if (!user || !m_localUser)
        return Conclude(IsUnreachable(response) ? response : refusal);

    // What waits was asked for by the same user, and goes out with the new token.
    const std::string ended = std::exchange(m_localUser->token, user->token);
    // With A renewed as B, waiting requests that carry A get B, and the front one is then sent
    // again. Queued logins have an empty token and stay as they are.
    for (Exchange& exchange : m_exchanges) {
        if (exchange.request.token == ended)
            exchange.request.token = m_localUser->token;
    }
    m_transport->Begin(m_exchanges.front().request);
}

} // namespace fc
