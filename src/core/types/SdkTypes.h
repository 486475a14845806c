#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fc {

constexpr int kSdkSuccess = 1;
constexpr int kSdkFailure = 2;
constexpr int kSdkAdNotReady = 3;

/// Takes one of the codes above, and a message or JSON text.
using SdkCallback = std::function<void(int code, const std::string& text)>;

/// Texts by name, in the order in which they were added.
using StringMap = std::vector<std::pair<std::string, std::string>>;

/// The labels of an analytics event, if it has any.
using EventLabels = std::optional<StringMap>;

/// Is told whether the store has been heard from, and the stored text of each order by its identifier.
using MissingOrderCallback = std::function<void(bool connected, const StringMap& orders)>;

/// Calls a callback if there is one. It is taken by value, since the call may replace the stored one.
inline void Answer(SdkCallback callback, int code, const std::string& text = {})
{
    if (callback)
        callback(code, text);
}

/// A flag as the SDK's log lines and event names spell it.
constexpr const char* FlagText(bool flag)
{
    return flag ? "True" : "False";
}

} // namespace fc
