/*
 * Offers three log levels over one private writer: the forms without a tag add a fixed one and
 * call the tagged forms, which pass the level on as a letter.
 */
#pragma once

#include <string>

namespace fc::Sdk::Phone {

/// The Android log.
class Debug {
public:
    /// True at every start.
    static bool& isEnableLog();

    static void Log(const std::string& message) { Log(kTag, message); }
    static void LogWarning(const std::string& message) { LogWarning(kTag, message); }
    static void LogError(const std::string& message) { LogError(kTag, message); }
    static void Log(const std::string& tag, const std::string& message) { Write("d", tag, message); }
    static void LogWarning(const std::string& tag, const std::string& message) { Write("w", tag, message); }
    static void LogError(const std::string& tag, const std::string& message) { Write("e", tag, message); }

    static void showTaost(const std::string& text);

private:
    static constexpr const char* kTag = "dorvixStudio";

    // The level is itself the name of the static Java method to call, so it must be one that the
    // Android log class has, such as "d".
    static void Write(const char* level, const std::string& tag, const std::string& message);
};

} // namespace fc::Sdk::Phone
