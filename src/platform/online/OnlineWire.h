#pragma once

#include "engine/net/HttpMessages.h"
#include "platform/online/OnlineTypes.h"

namespace fc {

struct OnlineRequest {
    std::string Path() const { return "/v1/" + operation; }

    std::string operation;
    std::string body;
    std::string token{};
};

/// The game's side of the wire format that src/backend/README.md describes.
namespace OnlineWire {

OnlineRequest Ping(bool onlyIfAuthenticated);
OnlineRequest CreateAccount(const std::string& userName, const std::string& password);
OnlineRequest Login(const std::string& userName, const std::string& password);
OnlineRequest LoginOutside(const std::string& platformKey, const std::string& platformUserId);
OnlineRequest UpdateUser(const CustomData& customData, UpdateOptions options);
OnlineRequest Search(const std::vector<SearchCondition>& conditions, int count);
OnlineRequest ReportScore(const std::string& board, std::int64_t value);
OnlineRequest Scores(const LeaderboardRange& range);
OnlineRequest OwnScore(const std::string& board);

/// Why a request failed; empty after a success.
std::string ErrorOf(const HttpResponse& response);

/// These give nothing for a failure, or for an answer of another shape.
std::optional<OnlineUser> ReadLogin(const HttpResponse& response);
std::optional<CustomData> ReadCustomData(const HttpResponse& response);
std::optional<std::vector<OnlineUser>> ReadUsers(const HttpResponse& response);
std::optional<std::vector<OnlineScore>> ReadScores(const HttpResponse& response);
std::optional<OnlineScore> ReadScore(const HttpResponse& response);

} // namespace OnlineWire
} // namespace fc
