#pragma once

#include "backend/Refusal.h"
#include "backend/accounts/Accounts.h"
#include "backend/accounts/Secrets.h"
#include "backend/storage/Database.h"

#include <nlohmann/json_fwd.hpp>

#include <random>

namespace fc {

struct BackendOptions {
    std::filesystem::path file;
    /// Decides whom a search finds and what new accounts are called. No secret depends on it.
    std::uint64_t seed = 1;
    HashEffort hashEffort = HashEffort::Full;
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

    /// Never throws, and a request that fails has changed nothing.
    BackendReply Handle(std::string_view operation, const std::string& token, std::string_view body);

private:
    struct Call;
    using Handler = nlohmann::json (Backend::*)(const Call&);

    static Handler HandlerOf(std::string_view operation);

    nlohmann::json Ping(const Call& call);
    nlohmann::json CreateAccount(const Call& call);
    nlohmann::json Login(const Call& call);
    nlohmann::json LoginOutside(const Call& call);
    nlohmann::json UpdateUser(const Call& call);
    nlohmann::json Search(const Call& call);
    nlohmann::json ReportScore(const Call& call);
    nlohmann::json Scores(const Call& call);
    nlohmann::json OwnScore(const Call& call);

    UserId Caller(const Call& call);
    std::string FreeUserName(Accounts& accounts);
    std::int64_t Roll(std::int64_t limit);

    Database m_database;
    const HashEffort m_hashEffort;
    std::mutex m_rolling;
    std::mt19937_64 m_dice;
};

} // namespace fc
