#include "backend/Backend.h"

#include "backend/RequestFields.h"
#include "backend/players/Leaderboard.h"

#include <glib.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace fc {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kLongestName = 64;
constexpr std::size_t kLongestSecret = 256;
constexpr std::size_t kMostConditions = 8;
constexpr std::int64_t kMostUsersFound = 10;
constexpr std::int64_t kMostScores = 100;
/// Pages of scores kept at once: some megabytes.
constexpr std::size_t kMostPages = 256;
constexpr std::int64_t kLargestNumber = std::numeric_limits<std::int32_t>::max();

std::string ToText(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

constexpr std::string_view kTries = "tries";

/// What a name must not hold: control characters, NUL included; the format characters, which show as
/// nothing or turn the direction of what follows, so that one name could pass for another; and the line and
/// paragraph separators.
bool IsHidden(gunichar point)
{
    switch (g_unichar_type(point)) {
    case G_UNICODE_CONTROL:
    case G_UNICODE_FORMAT:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR: return true;
    default: return false;
    }
}

/// Bytes that are not UTF-8 are refused with the rest: the game drops them from the names it sends.
void CheckShownName(const char* field, std::string_view name)
{
    const char* const end = name.data() + name.size();
    for (const char* at = name.data(); at < end; at = g_utf8_next_char(at)) {
        const gunichar point = g_utf8_get_char_validated(at, end - at);
        if (!g_unichar_validate(point) || IsHidden(point))
            throw Refusal(
                HttpStatus::BadRequest,
                "\"{}\" must be UTF-8 without control characters or marks that turn the text's direction",
                field);
    }
}

/// As the game shows its flag: two capital letters, or nothing. A device may name its country otherwise
/// (three letters, a number); that is kept as none rather than refused, for the rest of the cloud copy must
/// not be lost with it.
std::string ShownCountry(std::string country)
{
    const bool flag =
        country.size() == 2 && std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; });
    return flag ? country : std::string();
}

/// A token found good is taken as such without the file for this long.
constexpr std::chrono::seconds kTokenKnownFor{60};
constexpr std::size_t kMostKnownTokens = 100'000;
/// Addresses remembered for each account, and accounts remembered at all.
constexpr std::size_t kWaysInPerAccount = 8;
constexpr std::size_t kMostAccountsKnown = 200'000;
/// A page further down than this is never asked for by the game.
constexpr std::int64_t kDeepestRank = 1'000'000;
constexpr std::string_view kNewAccounts = "new accounts from this address";

/// As `ToJson` makes it.
void AppendJson(std::string& text, const Leaderboard::Entry& entry)
{
    fmt::format_to(std::back_inserter(text),
                   R"({{"id":{},"value":{},"rank":{},"reported":{},"customData":{{)", entry.user, entry.value,
                   entry.rank, entry.reported);
    const char* separator = "";
    for (const auto& [key, value] : {std::pair{"name", &entry.name}, {"country", &entry.country}}) {
        if (*value) {
            fmt::format_to(std::back_inserter(text), R"({}"{}":{})", separator, key, ToText(**value));
            separator = ",";
        }
    }
    text += "}}";
}

Json ToJson(const Leaderboard::Entry& entry)
{
    Json json{{"id", entry.user}, {"value", entry.value}, {"rank", entry.rank}, {"reported", entry.reported}};
    Json& shown = json["customData"] = Json::object();
    if (entry.name)
        shown["name"] = *entry.name;
    if (entry.country)
        shown["country"] = *entry.country;
    return json;
}

} // namespace

struct Backend::Call {
    const std::string& token;
    const std::string& address;
    RequestFields fields;

    /// Only those are limited.
    bool FromOutside() const { return !address.empty(); }

    std::string BoardId() const
    {
        std::string board = fields.Text("board", kLongestName);
        if (std::ranges::find(kBoards, board) == kBoards.end())
            throw Refusal(HttpStatus::NotFound, "no such board");
        return board;
    }

    Leaderboard Board(Connection& connection) const { return {connection, BoardId()}; }
};

BackendReply BackendReply::Failure(HttpStatus status, std::string_view reason)
{
    return {status, ToText({{"error", reason}})};
}

Backend::Backend(const BackendOptions& options)
    : m_database(options.file), m_hashEffort(options.hashEffort),
      m_tokenLifetime(options.limits.tokenLifetime),
      m_guessesByAccount(options.limits.wrongLoginsPerAccount, options.limits.loginWindow),
      m_wrongByAddress(options.limits.wrongLoginsPerAddress, options.limits.loginWindow),
      m_newByAddress(options.limits.accountsPerAddress, options.limits.accountWindow), m_dice(options.seed)
{
}

void Backend::Open()
{
    m_database.Write([](Connection&) {});
}

Json Backend::Parse(std::string_view body)
{
    return Json::parse(body, nullptr, false);
}

BackendReply Backend::Handle(std::string_view operation, const std::string& token, std::string_view body,
                             const std::string& address)
{
    if (body.size() > kLongestBody)
        return BackendReply::Failure(HttpStatus::TooLarge,
                                     fmt::format("a request is at most {} bytes", kLongestBody));
    return HandleParsed(operation, token, Parse(body), address);
}

BackendReply Backend::HandleParsed(std::string_view operation, const std::string& token, const Json& request,
                                   const std::string& address)
{
    try {
        const Handler handler = HandlerOf(operation);
        return {HttpStatus::Ok, (this->*handler)({token, address, RequestFields(request)})};
    } catch (const Refusal& refusal) {
        return BackendReply::Failure(refusal.status, refusal.what());
    } catch (const std::exception& error) {
        BackendReply reply = BackendReply::Failure(HttpStatus::ServerError, "the server could not answer");
        reply.fault = error.what();
        return reply;
    }
}

std::optional<BackendReply> Backend::AnswerAtOnce(std::string_view operation, const std::string& token,
                                                  const Json& request)
{
    try {
        if (operation != "ping" && operation != "scores")
            return std::nullopt;
        const RequestFields fields(request);
        if (operation == "ping" && !fields.Flag("onlyIfAuthenticated"))
            return BackendReply{HttpStatus::Ok, "{}", ""};
        if (!KnownHolder(token))
            return std::nullopt;
        if (operation == "ping")
            return BackendReply{HttpStatus::Ok, "{}", ""};
        const auto key =
            std::tuple(fields.Text("board", kLongestName), fields.Number("from", 1, kDeepestRank),
                       fields.Number("count", 1, kMostScores));
        const std::shared_lock lock(m_pages.guard);
        const auto page = m_pages.texts.find(key);
        if (page == m_pages.texts.end() || page->second.first != m_writes.load())
            return std::nullopt;
        return BackendReply{HttpStatus::Ok, page->second.second, ""};
    } catch (const std::exception&) {
        // Told by `Handle`, where it is read again.
        return std::nullopt;
    }
}

Work Backend::WorkOf(std::string_view operation)
{
    static const std::map<std::string_view, Work> kinds{
        {"createAccount", Work::Hash}, {"login", Work::Quick},   {"loginOutside", Work::Quick},
        {"updateUser", Work::Write},   {"search", Work::Search}, {"reportScore", Work::Write},
    };
    const auto kind = kinds.find(operation);
    return kind == kinds.end() ? Work::Read : kind->second;
}

std::variant<Work, BackendReply> Backend::WorkOfLogin(const Json& request, const std::string& address)
{
    try {
        const std::string name = RequestFields(request).Text("userName", kLongestName);
        std::optional<Account> account;
        m_database.Read([&](Connection& connection) { account = Accounts(connection).FindByName(name); });
        // A device's password, or a name nobody has, needs no hash.
        if (!account || !account->passwordHash)
            return Work::Quick;
        if (Knows(account->id, address))
            return Work::HashAhead;
        // Told here, before a guess takes a place in the queue of hashes; `Login` counts it.
        if (!address.empty()) {
            m_wrongByAddress.Check(address, kTries);
            m_guessesByAccount.Check(name, kTries);
        }
        return Work::Hash;
    } catch (const Refusal& refusal) {
        return BackendReply::Failure(refusal.status, refusal.what());
    } catch (const std::exception&) {
        // `Login` tells what is wrong.
        return Work::Quick;
    }
}

bool Backend::Knows(UserId user, const std::string& address)
{
    if (address.empty())
        return false;
    const std::scoped_lock lock(m_remembering);
    const auto ways = m_waysIn.find(user);
    return ways != m_waysIn.end() && std::ranges::find(ways->second, address) != ways->second.end();
}

void Backend::Remember(UserId user, const std::string& address)
{
    if (address.empty())
        return;
    const std::scoped_lock lock(m_remembering);
    if (m_waysIn.size() >= kMostAccountsKnown && !m_waysIn.contains(user))
        m_waysIn.clear();
    std::vector<std::string>& ways = m_waysIn[user];
    std::erase(ways, address);
    if (ways.size() >= kWaysInPerAccount)
        ways.erase(ways.begin());
    ways.push_back(address);
}

std::optional<UserId> Backend::KnownHolder(const std::string& token)
{
    if (token.empty())
        return std::nullopt;
    const std::shared_lock lock(m_tokens.guard);
    const auto holder = m_tokens.holders.find(token);
    if (holder == m_tokens.holders.end() || holder->second.second <= std::chrono::steady_clock::now())
        return std::nullopt;
    return holder->second.first;
}

Backend::Handler Backend::HandlerOf(std::string_view operation)
{
    static const std::map<std::string_view, Handler> handlers{
        {"ping", &Backend::Ping},
        {"createAccount", &Backend::CreateAccount},
        {"login", &Backend::Login},
        {"loginOutside", &Backend::LoginOutside},
        {"updateUser", &Backend::UpdateUser},
        {"search", &Backend::Search},
        {"reportScore", &Backend::ReportScore},
        {"scores", &Backend::Scores},
        {"ownScore", &Backend::OwnScore},
    };
    const auto handler = handlers.find(operation);
    if (handler == handlers.end())
        throw Refusal(HttpStatus::NotFound, "no such operation");
    return handler->second;
}

std::string Backend::Ping(const Call& call)
{
    if (call.fields.Flag("onlyIfAuthenticated"))
        Caller(call);
    return ToText(Json::object());
}

std::string Backend::CreateAccount(const Call& call)
{
    const std::string name = call.fields.Text("userName", kLongestName);
    const std::string password = call.fields.Text("password", kLongestSecret);
    CheckShownName("userName", name);
    if (call.FromOutside())
        m_newByAddress.Check(call.address, kNewAccounts);
    const std::string hash = HashPassword(password, m_hashEffort);

    Json reply;
    m_database.Write([&](Connection& connection) {
        Accounts accounts(connection);
        if (accounts.FindByName(name))
            throw Refusal(HttpStatus::Conflict, "the user name is taken");
        // Again, now that no other account can be made: others from the address were hashing too.
        if (call.FromOutside())
            m_newByAddress.Take(call.address, kNewAccounts);
        reply["id"] = accounts.Create(name, hash).id;
    });
    return ToText(reply);
}

std::string Backend::Login(const Call& call)
{
    const std::string name = call.fields.Text("userName", kLongestName);
    const std::string password = call.fields.Text("password", kLongestSecret);
    // Each try from outside is counted before it is checked, and given back if it was right, so that a crowd
    // of guesses at once cannot pass the limit together.
    if (call.FromOutside())
        m_wrongByAddress.Take(call.address, kTries);

    std::optional<Account> account;
    std::optional<UserId> holder;
    m_database.Read([&](Connection& connection) {
        account = Accounts(connection).FindByName(name);
        holder = Accounts(connection).HolderOf(password, SecretKind::DevicePassword, Now());
    });
    // A device password cannot be guessed and costs no hash, so its account is never spaced. Nor is an
    // address that has logged into the account before: a stranger who knows a player's name cannot keep the
    // player out.
    const bool byDevice = account && !account->passwordHash;
    if (call.FromOutside() && !byDevice && !Knows(account ? account->id : 0, call.address)) {
        try {
            m_guessesByAccount.Take(name, kTries);
        } catch (const Refusal&) {
            m_wrongByAddress.GiveBack(call.address);
            throw;
        }
    }
    // Between the two transactions, so that the slow hash keeps nobody from writing.
    const bool accepted =
        byDevice ? holder == account->id : account && MatchesHash(password, *account->passwordHash);
    if (!accepted) {
        if (call.FromOutside() && !byDevice)
            m_guessesByAccount.CountWrong(name);
        throw Refusal(HttpStatus::Unauthorized, "wrong user name or password");
    }
    if (call.FromOutside())
        m_wrongByAddress.GiveBack(call.address);
    Remember(account->id, call.address);

    Json reply;
    m_database.Write([&](Connection& connection) {
        Accounts(connection).MarkUsed(password);
        reply = StartSession(connection, *account);
    });
    return ToText(reply);
}

std::string Backend::LoginOutside(const Call& call)
{
    const std::string outsideId = ToText(Json::array(
        {call.fields.Text("platformKey", kLongestName), call.fields.Text("platformUserId", kLongestSecret)}));

    // A newcomer from an address that has made its share is turned away before it can keep others from
    // writing.
    if (call.FromOutside()) {
        bool known = false;
        m_database.Read([&](Connection& connection) {
            known = Accounts(connection).FindByOutsideId(outsideId).has_value();
        });
        if (!known)
            m_newByAddress.Check(call.address, kNewAccounts);
    }

    Json reply;
    m_database.Write([&](Connection& connection) {
        Accounts accounts(connection);
        std::optional<Account> account = accounts.FindByOutsideId(outsideId);
        // Counted while no other account can be made: a crowd of them at once still meets the limit.
        if (!account && call.FromOutside())
            m_newByAddress.Take(call.address, kNewAccounts);
        if (!account)
            account = accounts.CreateForOutsideId(FreeUserName(accounts), outsideId);
        reply = StartSession(connection, *account);
        reply["password"] = accounts.Issue(account->id, SecretKind::DevicePassword);
    });
    Remember(reply["id"].get<UserId>(), call.address);
    return ToText(reply);
}

std::string Backend::UpdateUser(const Call& call)
{
    const UserId user = Caller(call);
    Profiles::Values values = call.fields.Texts("customData");
    for (const char* shown : {"name", "userName"})
        if (const auto name = values.find(shown); name != values.end())
            CheckShownName(shown, name->second);
    if (const auto country = values.find("country"); country != values.end())
        country->second = ShownCountry(std::move(country->second));
    const bool replace = call.fields.Flag("replace");
    const bool refresh = call.fields.Flag("refresh");

    m_database.Write([&](Connection& connection) {
        Profiles profiles(connection);
        if (!replace)
            values.merge(profiles.Load(user));
        profiles.Store(user, values);
    });
    ++m_writes;
    return ToText(refresh ? Json{{"customData", values}} : Json::object());
}

std::string Backend::Search(const Call& call)
{
    Caller(call);
    const auto count = static_cast<std::size_t>(call.fields.Number("count", 1, kMostUsersFound));
    std::vector<Profiles::Condition> conditions;
    for (const RequestFields& condition : call.fields.Objects("conditions", kMostConditions)) {
        conditions.push_back({condition.Text("key", kLongestName), condition.Text("comparison", kLongestName),
                              condition.Text("value", kLongestName)});
    }

    Json users = Json::array();
    m_database.Read([&](Connection& connection) {
        Profiles profiles(connection);
        for (const UserId user :
             profiles.PickAtRandom(conditions, count, std::bind_front(&Backend::Roll, this)))
            users.push_back({{"id", user}, {"customData", profiles.LoadShared(user)}});
    });
    return ToText({{"users", std::move(users)}});
}

std::string Backend::ReportScore(const Call& call)
{
    const UserId user = Caller(call);
    const std::int64_t value = call.fields.Number("value", 0, kLargestNumber);
    m_database.Write([&](Connection& connection) { call.Board(connection).Report(user, value); });
    ++m_writes;
    return ToText(Json::object());
}

std::string Backend::Scores(const Call& call)
{
    Caller(call);
    const std::int64_t from = call.fields.Number("from", 1, kDeepestRank);
    const std::int64_t count = call.fields.Number("count", 1, kMostScores);

    // The page is asked for more than anything else, and changes only with a write. One that was written
    // before a write that ended after its reading began is never kept past that write.
    auto key = std::tuple(call.BoardId(), from, count);
    const std::uint64_t writes = m_writes.load();
    {
        const std::shared_lock lock(m_pages.guard);
        const auto page = m_pages.texts.find(key);
        if (page != m_pages.texts.end() && page->second.first == writes)
            return page->second.second;
    }

    std::string scores = R"({"scores":[)";
    m_database.Read([&](Connection& connection) {
        for (const Leaderboard::Entry& entry : call.Board(connection).Range(from, count)) {
            if (scores.back() != '[')
                scores += ',';
            AppendJson(scores, entry);
        }
    });
    scores += "]}";
    const std::scoped_lock lock(m_pages.guard);
    if (m_pages.texts.size() >= kMostPages)
        m_pages.texts.clear();
    m_pages.texts[std::move(key)] = {writes, scores};
    return scores;
}

std::string Backend::OwnScore(const Call& call)
{
    const UserId user = Caller(call);
    Json reply;
    m_database.Read([&](Connection& connection) { reply = ToJson(call.Board(connection).EntryOf(user)); });
    return ToText(reply);
}

UserId Backend::Caller(const Call& call)
{
    std::optional<UserId> user;
    m_database.Read([&](Connection& connection) {
        user = Accounts(connection).HolderOf(call.token, SecretKind::Token, Now());
    });
    if (!user)
        throw Refusal(HttpStatus::Unauthorized, "not logged in");
    const std::scoped_lock lock(m_tokens.guard);
    if (m_tokens.holders.size() >= kMostKnownTokens)
        m_tokens.holders.clear();
    m_tokens.holders[call.token] = {*user, std::chrono::steady_clock::now() + kTokenKnownFor};
    return *user;
}

Json Backend::StartSession(Connection& connection, const Account& account) const
{
    const std::int64_t ends = Now() + m_tokenLifetime.count();
    return {{"token", Accounts(connection).Issue(account.id, SecretKind::Token, ends)},
            {"id", account.id},
            {"userName", account.name},
            {"customData", Profiles(connection).Load(account.id)}};
}

std::string Backend::FreeUserName(Accounts& accounts)
{
    constexpr std::int64_t kNames = std::int64_t{1} << 48;
    for (;;) {
        std::string name = fmt::format("player-{:012x}", Roll(kNames));
        if (!accounts.FindByName(name))
            return name;
    }
}

std::int64_t Backend::Roll(std::int64_t limit)
{
    const std::scoped_lock lock(m_rolling);
    return static_cast<std::int64_t>(m_dice() % static_cast<std::uint64_t>(limit));
}

} // namespace fc
