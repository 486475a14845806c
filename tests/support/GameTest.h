#pragma once

#include "core/messages/GameStateMessages.h"
#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "drive/Player.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace fc {

/// The whole game on a new save, at the start screen. A window that fails to open fails the test.
class GameTest : public testing::Test {
protected:
    /// 2025-03-10, 04:00 UTC.
    static constexpr std::int64_t kStartTime = 1'741'579'200;

    void SetUp() override { Start(); }

    void Start()
    {
        player = std::make_unique<Player>(options);
        player->Until("Startup");
    }

    /// Kills the game, so that nothing is flushed, and starts it again some time later.
    void CrashAndRestart(std::int64_t secondsLater = 0)
    {
        options.now = player->GetEngine().clock.UnixSeconds() + secondsLater;
        player.reset();
        Start();
    }

    void QuitAndRestart(std::int64_t secondsLater = 0)
    {
        player->Quit();
        CrashAndRestart(secondsLater);
    }

    template <class Interface>
    Interface& Service()
    {
        return player->GetEngine().services.Resolve<Interface>();
    }

    IUserDataService& Save() { return Service<IUserDataService>(); }
    UserData& Record() { return Save().GetUserData(); }

    /// On the open sign-in panel, claims the award without its video if one is due, and lets it fly in.
    /// Whether one was.
    bool ClaimSignInAward()
    {
        if (!player->IsVisible("getBtn"))
            return false;
        Save().SetSigninAdvertisingCheck(false);
        const int index = Save().GetSigninIndex();
        player->Tap("getBtn");
        player->Until([&] { return Save().GetSigninIndex() != index; }, "the award", 15);
        player->Wait(6);
        return true;
    }
    ILevelService& Level() { return Service<ILevelService>(); }

    /// Whether a text of the screen reads as the key's text does.
    bool ShowsTip(std::string_view key)
    {
        const std::string tip{player->GetEngine().localization.GetText(key)};
        return std::ranges::any_of(player->GetEngine().canvas.ActiveWidgets(), [&](const Widget* widget) {
            const auto* text = dynamic_cast<const Text*>(widget);
            return text && text->GetText() == tip;
        });
    }

    /// Changes the state without the taps that lead there. A deployment sets its level up anew.
    static void Goto(GameState state) { MessageHub::Publish(GotoGameStateMessage{{}, state, true}); }

    TempDir dataDir;
    GameOptions options{.engine = {.dataDir = dataDir.Path(), .deviceLanguage = Language::English},
                        .now = kStartTime};
    std::unique_ptr<Player> player;

private:
    Subscription m_logListener = Log::Listen([](Log::Level, std::string_view text) {
        if (text.starts_with("could not open"))
            ADD_FAILURE() << text;
    });
};

} // namespace fc
