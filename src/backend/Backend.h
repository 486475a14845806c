#pragma once

#include "backend/Refusal.h"
#include "backend/accounts/Accounts.h"
#include "backend/accounts/Secrets.h"
#include "backend/accounts/Throttle.h"
#include "backend/storage/Database.h"

#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <random>
#include <shared_mutex>
#include <tuple>
#include <unordered_map>
#include <variant>

namespace fc {

/// What a caller may try, and for how long a login lasts. Calls from within the process are the player's own,
/// and are not limited.
struct AccountLimits {
    /// Wrong passwords within `loginWindow`. An address past its share waits for the window's end. An
    /// account past its share is guessed at, from addresses that have guessed wrong, once in each
    /// `loginWindow / wrongLoginsPerAccount`; from any other address it is tried at once.
    int wrongLoginsPerAccount = 10;
    int wrongLoginsPerAddress = 30;
    std::chrono::seconds loginWindow = std::chrono::minutes(15);
    int accountsPerAddress = 50;
    std::chrono::seconds accountWindow = std::chrono::hours(1);
    std::chrono::seconds tokenLifetime = std::chrono::hours(24);
};

/// Where a request is answered, so that costly work keeps nobody else waiting.
enum class Work {
    Read,  ///< reads the file: a page of scores, a player's own score, a ping with a token
    Quick, ///< writes, but needs no hash; a login is first read here to learn whether it does
    Hash,  ///< checks or makes a password hash
    /// The same, for an address that has logged into the account before: it is taken first.
    HashAhead,
    Search,
    Write, ///< a player's own
};

struct BackendOptions {
    std::filesystem::path file;
    /// Decides whom a search finds and what new accounts are called. No secret depends on it.
    std::uint64_t seed = 1;
    HashEffort hashEffort = HashEffort::Full;
    AccountLimits limits{};
};

struct BackendReply {
    /// {"error":"<reason>"}
    static BackendReply Failure(HttpStatus status, std::string_view reason);

    HttpStatus status = HttpStatus::Ok;
    std::string body;
    /// What went wrong inside, for the operator's log. Never sent: it may tell how the server is built.
    std::string fault;
};

/// The online services: accounts, custom data, leaderboards and the search for opponents. README.md beside
/// this file describes the operations. Any number of threads may call it.
class Backend {
public:
    static constexpr std::size_t kLongestBody = 256 << 10;

    explicit Backend(const BackendOptions& options);

    /// Opens the file now instead of on first need, and throws if that fails.
    void Open();

    /// The boards that the game keeps; a request for any other is refused.
    static constexpr std::array<std::string_view, 1> kBoards{"1"};

    /// A request's body, read once where it arrived: anything but an object is refused by `Handle`.
    static nlohmann::json Parse(std::string_view body);

    /// The answer, when it needs nothing from the file: a ping without a token, or one with a token that was
    /// lately found good, and a page of scores kept since the last write to a caller with such a token.
    /// Never throws.
    std::optional<BackendReply> AnswerAtOnce(std::string_view operation, const std::string& token,
                                             const nlohmann::json& request);

    /// Where `Handle` should be called for an operation that `AnswerAtOnce` did not answer. A login goes to
    /// `Work::Quick`, where `WorkOfLogin` tells where it goes on.
    static Work WorkOf(std::string_view operation);

    /// Reads the account a login is for: `Work::Quick` when it needs no hash (a device's password, a name
    /// nobody has), `Work::HashAhead` from an address that has logged into it before, else `Work::Hash`; or
    /// the refusal of a guess that is not due. Never throws.
    std::variant<Work, BackendReply> WorkOfLogin(const nlohmann::json& request, const std::string& address);

    /// Never throws, and a request that fails has changed nothing. `address` is the caller's, and empty for a
    /// call from within the process.
    BackendReply Handle(std::string_view operation, const std::string& token, std::string_view body,
                        const std::string& address = "");
    /// The same, for a body that `Parse` has read.
    BackendReply HandleParsed(std::string_view operation, const std::string& token,
                              const nlohmann::json& request, const std::string& address = "");

private:
    struct Call;
    using Handler = std::string (Backend::*)(const Call&);

    static Handler HandlerOf(std::string_view operation);

    std::string Ping(const Call& call);
    std::string CreateAccount(const Call& call);
    std::string Login(const Call& call);
    std::string LoginOutside(const Call& call);
    std::string UpdateUser(const Call& call);
    std::string Search(const Call& call);
    std::string ReportScore(const Call& call);
    std::string Scores(const Call& call);
    std::string OwnScore(const Call& call);

    UserId Caller(const Call& call);
    nlohmann::json StartSession(Connection& connection, const Account& account) const;
    std::string FreeUserName(Accounts& accounts);
    std::int64_t Roll(std::int64_t limit);
    /// Whether the address has logged into the account before, as far as this process has seen.
    bool Knows(UserId user, const std::string& address);
    void Remember(UserId user, const std::string& address);
    std::optional<UserId> KnownHolder(const std::string& token);

    Database m_database;
    const HashEffort m_hashEffort;
    const std::chrono::seconds m_tokenLifetime;
    Spacing m_guessesByAccount;
    Throttle m_wrongByAddress;
    Throttle m_newByAddress;
    std::mutex m_rolling;
    std::mt19937_64 m_dice;

    /// Pages of scores as they were read, each with the count of writes that had ended before.
    struct Pages {
        std::shared_mutex guard;
        std::map<std::tuple<std::string, std::int64_t, std::int64_t>, std::pair<std::uint64_t, std::string>>
            texts;
    };
    Pages m_pages;
    /// Of the writes that can change a page: scores and custom data.
    std::atomic<std::uint64_t> m_writes = 0;

    /// Tokens lately found good, and when that stops counting. They let a caller read what any player can
    /// see without a read of the file.
    struct KnownTokens {
        std::shared_mutex guard;
        std::unordered_map<std::string, std::pair<UserId, std::chrono::steady_clock::time_point>> holders;
    };
    KnownTokens m_tokens;

    /// The addresses that logged into each account, the latest few, kept in memory: a restart forgets them.
    std::mutex m_remembering;
    std::unordered_map<UserId, std::vector<std::string>> m_waysIn;
};

} // namespace fc
