/*
 * Sets up a battle on top of EngineTest and steps it until it asks for another state. The member
 * initialisers register the services; then the constructor builds the scene and initialises
 * tables, save and battle in that order. BattleUpdater passes the time of each frame to the
 * battle, and a subscription gathers the state requests that FightOn waits for.
 */
#pragma once

#include "battle/BattleScene.h"
#include "battle/field/BattleZoneProp.h"
#include "battle/level/LevelService.h"
#include "battle/units/SoldierUnit.h"
#include "core/data/GameDataService.h"
#include "core/messages/GameStateMessages.h"
#include "core/save/UserDataService.h"
#include "support/EngineTest.h"
#include "support/FakePlatform.h"

namespace fc {

/// The real battle service, scene, tables and a new player's save, with a wheel that won nothing.
class BattleTest : public EngineTest {
protected:
    BattleTest()
    {
        engine.localization.AddTable("WarLocalization");
        BuildBattleScene(engine.scene.Root());
        tables.Init();
        save.Init(DataVersionType::China);
        battle.Init();
        battle.GetLevelData().jinBiSpin = 1;
        battle.GetLevelData().zuanShiSpin = 1;
        engine.scene.Root().Add<BattleUpdater>();
    }

    static BattleZoneProp& Zone() { return *BattleZoneProp::instance; }

    /// Replaces the saved field army.
    void SetArmy(const std::vector<SoldierData>& groups)
    {
        // Cleared first, so that nothing of the old army stays among the new groups; the update
        // and save come once, after the last group.
        save.ClearMySoldierData();
        for (const SoldierData& group : groups)
            save.AddMySoldierData(group.type, group.level, group.slot);
        save.UpdateSoldierDicAndSave();
    }

    /// Runs frames until the service asks for another state: the result, or the wheel between trial stages.
    GotoGameStateMessage FightOn(double frame = kFrame)
    {
        constexpr double kLongestFight = 300;
        // A request left from before would end the loop without a single frame.
        states.clear();
        for (double time = 0; states.empty() && time < kLongestFight; time += frame)
            engine.Step(frame);
        // Fails both on a fight that outlasts the limit and on two requests within one frame.
        EXPECT_EQ(states.size(), 1u);
        // After a timeout there is no first element to read, so an empty message lets the test go
        // on to its own checks.
        return states.empty() ? GotoGameStateMessage{} : states.front();
    }

    // Runs no frames itself: what the battle's Update makes of the deaths comes when the test next
    // steps the engine.
    void KillSide(bool local)
    {
        for (const auto& unit : battle.GetSoldierUnits()) {
            if (unit->local == local)
                unit->Kill();
        }
    }

    // These initialisers run before the constructor's body, which calls Init on the services. The
    // engine is a member of the base, so it already exists here.
    IGameDataService& tables =
        engine.services.Register<IGameDataService>(std::make_unique<GameDataService>(engine));
    IUserDataService& save =
        engine.services.Register<IUserDataService>(std::make_unique<UserDataService>(engine));
    ILevelService& battle = engine.services.Register<ILevelService>(std::make_unique<LevelService>(engine));
    FakePlatform& platform = engine.services.Register<IThirdPartSDKService>(std::make_unique<FakePlatform>());

    std::vector<GotoGameStateMessage> states;

private:
    class BattleUpdater : public Component {
    public:
        using Component::Component;
        void Update(float deltaTime) override { Service<ILevelService>().Update(deltaTime); }
    };

    // Declared after `states`, so it is dropped first and no message can reach a vector that is
    // already destroyed.
    Subscription m_stateListener = MessageHub::Subscribe<GotoGameStateMessage>(
        [this](const GotoGameStateMessage& message) { states.push_back(message); });
};

} // namespace fc
