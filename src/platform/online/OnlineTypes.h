#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace fc {

/// What a user keeps on the back end. Of other users only a few keys are shown.
using CustomData = std::map<std::string, std::string, std::less<>>;

struct OnlineUser {
    std::int64_t id = 0;
    std::string userName{};
    CustomData customData{};

    // Only the local user has these.
    std::string password{};
    std::string token{};
};

struct OnlineScore {
    std::int64_t value = 0;
    int rank = 0; ///< 1 is the best
    /// False for the 0 of a user who has yet to report a score.
    bool reported = false;
    CustomData customData{};
};

/// Positions on an all-time leaderboard.
struct LeaderboardRange {
    std::string id;
    int from = 1;
    int count = 0;
};

enum class Comparison { Equal, NotEqual, Lower, LowerOrEqual, Greater, GreaterOrEqual };

struct SearchCondition {
    bool operator==(const SearchCondition&) const = default;

    std::string key;
    Comparison comparison = Comparison::Equal;
    std::string value;
};

struct UpdateOptions {
    /// The local custom data becomes what the back end holds afterwards.
    bool refresh = false;
    /// Stored keys that the update lacks are removed.
    bool replace = false;
};

} // namespace fc
