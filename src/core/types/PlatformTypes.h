#pragma once

namespace fc {

/// Selects the economy: starting coins and the recruit price curve.
enum class DataVersionType {
    China,
    US,
};

/// The outside accounts a player can log in with.
enum class LoginThirdType {
    Facebook,
    Google,
    Apple,
    WeiXin,
    QQ,
};

} // namespace fc
