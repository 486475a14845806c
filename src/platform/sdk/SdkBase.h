#pragma once

#include "core/types/SdkTypes.h"
#include "engine/time/Routine.h"

namespace fc::Sdk {

/// What the device facade and its editor simulation share. Their routines run on the game-server client once
/// `Init` has started it, and on the `Device` before that or without one.
class SdkBase {
public:
    using Action = std::function<void()>;

    /// Starts the game-server client, which from then on holds the routines below. A second call changes
    /// nothing while the client lives.
    static void Init();

    /// Writes to the log, and gives the text back.
    static std::string Log(std::string msg);
    static bool ContainsOfStr(std::string_view main, const std::vector<std::string>& all);

    /// A JSON object of texts; for no entries an empty text, not a pair of braces.
    static std::string FromDictionaryToJson(const EventLabels& map);

    /// Seconds of game time; with none left to wait the action runs at once.
    static void DelayDoAction(float seconds, Action action);
    static Routine DelayAction(float seconds, Action action);
    static void WaitOneFrameAction(Action action);
    static Routine OneFrameActionCoroutine(Action action);

    /// False for the build that is sold in China.
    static bool IsGlobal();
    /// The game's page in the platform's store.
    static std::string StoreUrl();
};

} // namespace fc::Sdk
