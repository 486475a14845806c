#pragma once

#include <functional>
#include <string>

namespace fc {

/// The online account that an outside login has led to.
struct OnlineLogin {
    bool success = false;
    std::string error{};
    std::string id{};
    std::string userName{};
    std::string password{};
};

/// What an outside login needs of the online account. The defaults are those of a game without a back end.
struct AccountPorts {
    using LoginHandler = std::function<void(const OnlineLogin&)>;

    std::function<void(const std::string& platformKey, const std::string& userID, LoginHandler onLogin)>
        authenticate = [](const auto&, const auto&, const LoginHandler& onLogin) {
            onLogin({.error = "there is no online service"});
        };

    /// Reads the account's cloud copy into the save, if it wins.
    std::function<void()> loadNetData = [] {};
};

} // namespace fc
