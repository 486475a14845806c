#pragma once

#include <string_view>

namespace fc {

struct CorvaneMobVersion {
    static constexpr const char* Ad_Version = "1.7.0";
};

/// What the Android bridge and its editor simulation share.
class CorvaneMobileBase {
public:
    enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };
    enum class AdSize { H_50 = 50, H_90 = 90, H_250 = 250, H_280 = 280 };
    enum class TimeSpan { TIME_SPAN_DAILY, TIME_SPAN_WEEKLY, TIME_SPAN_ALL_TIME };

    /// False at every start.
    static bool& isDebug();

    /// Creates those of the SDK's two callback objects that do not exist yet.
    static void InitManager();

    /// Silent unless `isDebug`.
    static void CorvaneLog(std::string_view text);
};

} // namespace fc
