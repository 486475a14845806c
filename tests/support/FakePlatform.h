/*
 * Answers the game's questions to the platform with fixed values and turns its analytics calls
 * into lines of text. A test plays, then compares `events`, where the lines stand in the order of
 * the calls. Nothing here empties that list, so a test that looks at one stretch of play clears it
 * first.
 */
#pragma once

#include "core/services/IThirdPartSDKService.h"

#include <fmt/format.h>

#include <vector>

namespace fc {

/// A platform that offers nothing, and notes the analytics it is sent: "StartBoss AiRenZhanShi 1 8".
class FakePlatform : public IThirdPartSDKService {
public:
    // Gives an empty row whatever the type; a test that needs real products overrides this, as
    // CataloguePlatform does.
    InternalPayValue GetInternalPayValue(InternalPayType) const override { return {}; }
    bool HasRewardedVideo() const override { return false; }

    // The name of the call, one space and the key, so the key "3" is noted as "FinishLevel 3".
    void FinishLevel(const std::string& key) override { events.push_back("FinishLevel " + key); }
    void FailLevel(const std::string& key) override { events.push_back("FailLevel " + key); }
    void StartLevel(const std::string& key) override { events.push_back("StartLevel " + key); }
    void FinishBoss(const std::string& boss, int level, int count) override
    {
        Note("Finish", boss, level, count);
    }
    void FailBoss(const std::string& boss, int level, int count) override
    {
        Note("Fail", boss, level, count);
    }
    void StartBoss(const std::string& boss, int level, int count) override
    {
        Note("Start", boss, level, count);
    }
    void GemSpin(int gem) override { events.push_back(fmt::format("GemSpin {}", gem)); }
    void GemBuy(const std::string& id) override { events.push_back("GemBuy " + id); }
    // Noted without the name of the call in front, so a test looks for the bare identifier.
    void BuriedPointEvent(const std::string& eventId) override { events.push_back(eventId); }

    bool HaveInternalPay() const override { return false; }
    bool HaveLogin() const override { return false; }
    bool HaveGoogleLogin() const override { return false; }
    bool HaveFaceBookLogin() const override { return false; }
    bool HaveQQLogin() const override { return false; }
    bool HaveWXLogin() const override { return false; }
    bool HaveGameCenterLogin() const override { return false; }
    // The same type that BattleTest gives to its save's Init.
    DataVersionType GetDataVersionType() const override { return DataVersionType::China; }

    std::vector<std::string> events;

private:
    void Note(std::string_view what, const std::string& boss, int level, int count)
    {
        // The word "Boss" belongs to the format, so callers pass the verb alone: "Fail", "X", 2
        // and 3 become "FailBoss X 2 3".
        events.push_back(fmt::format("{}Boss {} {} {}", what, boss, level, count));
    }
};

} // namespace fc
