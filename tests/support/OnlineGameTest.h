/*
 * Takes a running game through the steps of online play by taps and waits, then reads the
 * leaderboard back as plain strings that a test can compare. The steps return after their waits,
 * so the next one finds the game settled.
 */
#pragma once

#include "core/messages/RewardMessages.h"
#include "engine/ui/Text.h"
#include "platform/online/WarNet.h"
#include "support/GameTest.h"

namespace fc {

/// The whole game, with the steps that tests of online play share.
class OnlineGameTest : public GameTest {
protected:
    void UnlockArena()
    {
        player->Set("boxRewardLevel", "30");
        player->Set("pvpTips", "True");
        player->Set("level", "30");
    }

    // Waits for the saved binding to read "True", then lets another half second pass.
    void LogIn()
    {
        player->Tap("rank");
        player->Tap("googleLogin");
        player->Tap("loginConfirm");
        player->Until([this] { return player->Get("bindAccount") == "True"; }, "the login");
        player->Wait(0.5);
    }

    /// What a result window does.
    void GrantRankScore(int change) { MessageHub::Publish(ResAddMessage{.rankScore = change}); }

    // Also lets 3.5 seconds pass, where GrantRankScore returns straight after publishing.
    void WinRankScore(int change)
    {
        GrantRankScore(change);
        player->Wait(3.5);
    }

    void OpenLeaderboard()
    {
        player->Tap("rank");
        player->Until([this] { return player->IsVisible("rankRoot"); }, "the leaderboard's rows");
    }

    /// "position name score", from the top.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        // Inactive children are skipped, so the list may be shorter than the children, or empty.
        for (Widget* row : player->Find("rankRoot").ChildWidgets()) {
            if (row->IsActive())
                rows.push_back(Describe(*row));
        }
        return rows;
    }

    std::string OwnRow() { return Describe(player->Find("myRankItem")); }

private:
    // Single spaces join the three texts: "1", "Ann" and "250" give "1 Ann 250".
    static std::string Describe(const Widget& row)
    {
        const auto text = [&](const char* name) { return row.Find<Text>(name).GetText(); };
        return text("rankNum") + " " + text("rankName") + " " + text("rankRank");
    }
};

} // namespace fc
