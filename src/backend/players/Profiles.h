#pragma once

#include "backend/accounts/Accounts.h"

#include <functional>

namespace fc {

/// What players keep on the back end, and the search among them.
class Profiles {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// `comparison` is one of = != < <= > >=.
    struct Condition {
        std::string key;
        std::string comparison;
        std::string value;
    };

    /// Rolls a number from 0 up to, but not including, its argument.
    using Dice = std::function<std::int64_t(std::int64_t)>;

    static constexpr std::size_t kMostKeys = 100;
    static constexpr std::size_t kMostBytes = 256 << 10;
    /// What one search may take of the database, in thousands of steps: to find all who match, about a
    /// thousand players; to find some of them, about ten thousand.
    static constexpr int kExactSearchSteps = 20;
    static constexpr int kSearchSteps = 200;

    explicit Profiles(Connection& connection) : m_connection(connection) {}

    Values Load(UserId user);

    /// What an opponent may see: no purse, no purchases.
    Values LoadShared(UserId user);

    /// Replaces all of a user's values. Throws a `Refusal` when they are too many.
    void Store(UserId user, const Values& values);

    /// Up to `count` of those who meet every condition. Where few do, each is as likely as the next; where
    /// many do, those that follow a random player, as far as `kSearchSteps` reaches. "rankScore" and "level"
    /// compare as numbers, "userName" as text; any other key is a `Refusal`.
    std::vector<UserId> PickAtRandom(const std::vector<Condition>& conditions, std::size_t count,
                                     const Dice& dice);

private:
    Connection& m_connection;
};

} // namespace fc
