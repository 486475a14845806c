/*
 * Translates between the game's types and the JSON that the back end speaks. The request functions
 * pair an operation name with a body, built by Request; the readers go through Read, which turns a
 * bad status or an unexpected shape into nullopt. ErrorOf looks at the same response separately
 * and gives the reason as text, so a caller can use both.
 */
#include "platform/online/OnlineWire.h"

#include <nlohmann/json.hpp>

namespace fc::OnlineWire {
namespace {

using Json = nlohmann::json;

constexpr int kStatusOk = 200;
// Indexed by the value of Comparison, so the order here must follow that enum.
constexpr std::array kComparisonSigns{"=", "!=", "<", "<=", ">", ">="};

OnlineRequest Request(std::string operation, const Json& body)
{
    // Invalid UTF-8, for example in a user name, is replaced instead of making dump throw.
    return {std::move(operation), body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

template <class Reader>
auto Read(const HttpResponse& response, Reader reader) -> std::optional<decltype(reader(Json()))>
{
    if (response.status != kStatusOk)
        return std::nullopt;
    try {
        // The readers use at and get without checks: a missing key or a wrong type throws a
        // Json::exception, which ends up as nullopt below.
        return reader(Json::parse(response.body));
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

template <class Reader>
auto ReadList(const HttpResponse& response, const char* name, Reader reader)
{
    return Read(response, [&](const Json& answer) {
        std::vector<decltype(reader(answer))> items;
        // One malformed item throws out of the loop, so the whole list is lost and not just that
        // item.
        for (const Json& item : answer.at(name))
            items.push_back(reader(item));
        return items;
    });
}

CustomData ToCustomData(const Json& holder)
{
    // The values must be JSON strings; a bare number among them fails the conversion.
    return holder.at("customData").get<CustomData>();
}

OnlineUser ToUser(const Json& user)
{
    // The name, token and password stay empty here, and ReadLogin fills them in for the local
    // user.
    return {.id = user.at("id").get<std::int64_t>(), .customData = ToCustomData(user)};
}

OnlineScore ToScore(const Json& score)
{
    return {score.at("value").get<std::int64_t>(), score.at("rank").get<int>(),
            score.at("reported").get<bool>(), ToCustomData(score)};
}

} // namespace

OnlineRequest Ping(bool onlyIfAuthenticated)
{
    return Request("ping", {{"onlyIfAuthenticated", onlyIfAuthenticated}});
}

OnlineRequest CreateAccount(const std::string& userName, const std::string& password)
{
    return Request("createAccount", {{"userName", userName}, {"password", password}});
}

OnlineRequest Login(const std::string& userName, const std::string& password)
{
    return Request("login", {{"userName", userName}, {"password", password}});
}

OnlineRequest LoginOutside(const std::string& platformKey, const std::string& platformUserId)
{
    return Request("loginOutside", {{"platformKey", platformKey}, {"platformUserId", platformUserId}});
}

OnlineRequest UpdateUser(const CustomData& customData, UpdateOptions options)
{
    return Request("updateUser",
                   {{"customData", customData}, {"refresh", options.refresh}, {"replace", options.replace}});
}

OnlineRequest Search(const std::vector<SearchCondition>& conditions, int count)
{
    // Starts as an array, so that a search without conditions sends [] and not null.
    Json list = Json::array();
    for (const auto& [key, comparison, value] : conditions) {
        // Comparison::Greater, for instance, has the value 4 and is sent as ">".
        list.push_back(
            {{"key", key}, {"comparison", kComparisonSigns[static_cast<int>(comparison)]}, {"value", value}});
    }
    return Request("search", {{"conditions", list}, {"count", count}});
}

OnlineRequest ReportScore(const std::string& board, std::int64_t value)
{
    return Request("reportScore", {{"board", board}, {"value", value}});
}

OnlineRequest Scores(const LeaderboardRange& range)
{
    return Request("scores", {{"board", range.id}, {"from", range.from}, {"count", range.count}});
}

OnlineRequest OwnScore(const std::string& board)
{
    return Request("ownScore", {{"board", board}});
}

std::string ErrorOf(const HttpResponse& response)
{
    // Parses without exceptions: a body that is not JSON gives a discarded value, which is no
    // object and in which find meets nothing.
    const Json answer = Json::parse(response.body, nullptr, false);
    // Status 200 with a JSON object is a success, whatever the object holds. ReadLogin may still
    // return nothing for it, say when the token is missing.
    if (response.status == kStatusOk && answer.is_object())
        return {};
    if (const auto reason = answer.find("error");
        reason != answer.end() && reason->is_string() && *reason != "")
        return reason->get<std::string>();
    // Without a reason from the server, a failed response gives its own error. A web page sent
    // with status 200 gets the fixed text, provided Failed() is false.
    return response.Failed() ? response.error : "the answer is not the back end's";
}

std::optional<OnlineUser> ReadLogin(const HttpResponse& response)
{
    return Read(response, [](const Json& answer) {
        OnlineUser user = ToUser(answer);
        answer.at("userName").get_to(user.userName);
        answer.at("token").get_to(user.token);
        // The password is optional in the answer, unlike the id, custom data, user name and token,
        // without which the login counts as unreadable.
        user.password = answer.value("password", "");
        return user;
    });
}

std::optional<CustomData> ReadCustomData(const HttpResponse& response)
{
    return Read(response, ToCustomData);
}

std::optional<std::vector<OnlineUser>> ReadUsers(const HttpResponse& response)
{
    return ReadList(response, "users", ToUser);
}

std::optional<std::vector<OnlineScore>> ReadScores(const HttpResponse& response)
{
    return ReadList(response, "scores", ToScore);
}

std::optional<OnlineScore> ReadScore(const HttpResponse& response)
{
    // A response without a "reported" flag is nullopt, not a score of 0.
    return Read(response, ToScore);
}

} // namespace fc::OnlineWire
