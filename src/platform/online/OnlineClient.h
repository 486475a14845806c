#pragma once

#include "engine/scene/Component.h"
#include "platform/online/IOnlineTransport.h"

#include <deque>

namespace fc {

/// The game's line to the online services. Requests go out one after the other, so a later upload never
/// overtakes an earlier one. Answers come on a later frame, on the main thread, if their `owner` still
/// exists. A login that the back end has let end is renewed unseen, and the refused request sent again.
class OnlineClient : public Component, public SceneSingleton<OnlineClient> {
public:
    /// The error is empty after a success.
    using OnDone = std::function<void(const std::string& error)>;

    /// Gets nothing after a failure.
    template <class T>
    using OnLoaded = std::function<void(const std::optional<T>&)>;

    enum class Pace {
        RealTime,
        /// For a virtual clock: a frame waits for its answers, so that they come at the same moment in every
        /// run.
        Lockstep,
    };

    OnlineClient(Node& node, std::unique_ptr<IOnlineTransport> transport, Pace pace);

    /// Gives what is still under way, such as the last cloud copy, a moment to get through.
    ~OnlineClient() override;

    /// `connected` tells of a success at the first try, and `reconnected` of a later one.
    void Connect();

    /// Keeps trying until the back end answers, and then emits `reconnected`. The client does so by itself
    /// when a back end that it has reached before stops answering.
    void Reconnect();

    /// Whether the back end has ever answered.
    bool IsInitialised() const { return m_initialised; }
    bool IsAuthenticated() const { return m_localUser && !m_localUser->token.empty(); }

    /// Whoever logged in last; null before that.
    OnlineUser* LocalUser() { return m_localUser ? &*m_localUser : nullptr; }

    void Ping(Component& owner, bool onlyIfAuthenticated, OnDone onDone);

    /// For the answer's Date header.
    void AskTime(std::function<void(const HttpResponse&)> onReply);

    void Authenticate(Component& owner, const std::string& userName, const std::string& password,
                      OnDone onDone);
    void AuthenticateByPlatform(Component& owner, const std::string& platformKey, const std::string& userId,
                                OnDone onDone);

    /// Logs the local user in again.
    bool CanAutoLogin() const { return m_localUser.has_value(); }
    void AutoLogin(Component& owner, OnDone onDone);

    /// Uploads the local user's custom data.
    void UpdateUser(Component& owner, UpdateOptions options, OnDone onDone);
    void FindRandomUsers(Component& owner, const std::vector<SearchCondition>& conditions, int count,
                         OnLoaded<std::vector<OnlineUser>> onLoaded);

    void LoadScores(Component& owner, const LeaderboardRange& range,
                    OnLoaded<std::vector<OnlineScore>> onLoaded);
    void LoadOwnScore(Component& owner, const std::string& board, OnLoaded<OnlineScore> onLoaded);
    void ReportScore(Component& owner, const std::string& board, std::int64_t value, OnDone onDone);

    Signal<> connected;
    Signal<> reconnected;

private:
    using OnReply = std::function<void(const HttpResponse&)>;

    struct Exchange {
        OnlineRequest request;
        Ref<Component> owner;
        OnReply onReply;
        bool renewed = false;
    };

    void Update(float deltaTime) override;
    void Send(Component& owner, OnlineRequest request, OnReply onReply);
    void Enqueue(Exchange exchange);
    void Conclude(const HttpResponse& response);
    bool Renews(const HttpResponse& response);
    void Renewed(const HttpResponse& response);
    void Login(Component& owner, OnlineRequest request, const std::string& password, OnDone onDone);
    Routine TryToReconnect();

    const std::unique_ptr<IOnlineTransport> m_transport;
    const Pace m_pace;

    /// The first is under way.
    std::deque<Exchange> m_exchanges;
    std::optional<OnlineUser> m_localUser;
    /// The refusal of the first exchange, while a login goes out in its place.
    std::optional<HttpResponse> m_refusal;
    bool m_initialised = false;
    bool m_reconnecting = false;
};

} // namespace fc
