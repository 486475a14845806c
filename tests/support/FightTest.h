/*
 * Adds to BattleTest what a test of single blows and effects needs: units placed by hand, with
 * known hp and attack. A test shapes a Post or a Fighter, places it through Friend or Enemy,
 * starts the battle, and runs frames until a condition holds. Then it reads the hp lost or the
 * effects in use.
 */
#pragma once

#include "battle/vfx/VFXObjectPool.h"
#include "core/messages/BoardMessages.h"
#include "support/BattleTest.h"

#include <deque>

namespace fc {

/// A fight between hand-placed units with round numbers.
class FightTest : public BattleTest {
public:
    static constexpr int kHp = 1000;
    static constexpr int kAttack = 10;
    /// 1.55 times the attack, truncated.
    static constexpr int kSplash = 15;

protected:
    /// Neither moves nor strikes.
    static SoldierProp Post() { return {.type = SoldierType::JianShi, .hp = kHp, .radius = 0.3f}; }

    static SoldierProp Fighter()
    {
        // Keeps Post's hp and radius. With 1000 hp against an attack of 10, a few blows leave both
        // sides standing to be measured.
        SoldierProp prop = Post();
        prop.attack = kAttack;
        prop.attackRange = 2;
        prop.splashRadius = 1.5f;
        prop.splashDamage = 1.55f;
        prop.attackSpeed = 1;
        prop.runSpeed = 4;
        prop.attackTriggerPercent = 0.5f;
        return prop;
    }

    SoldierUnit& Friend(const SoldierProp& prop, Vec3 position) { return Place(prop, true, position); }
    SoldierUnit& Enemy(const SoldierProp& prop, Vec3 position) { return Place(prop, false, position); }
    void Start() { battle.StartPVPBattle(); }

    // Losses add up: an attack of 10 and a splash of 15 on one unit read as 25.
    static int Lost(const SoldierUnit& unit) { return unit.maxHp - unit.hp; }
    void CastUltimate(SoldierSkill skill) { MessageHub::Publish(ActiveSkillMessage{{this}, skill}); }

    template <class Condition>
    void RunUntil(Condition isMet)
    {
        // Keeps a condition that is never met from hanging the test: after 60 seconds on the
        // engine's clock the loop gives up.
        const double deadline = engine.clock.RealTime() + 60;
        while (!isMet() && engine.clock.RealTime() < deadline)
            RunFrames();
        // Asks the condition once more, so it should have no side effects. A failure here ends
        // this helper and not the test that called it.
        ASSERT_TRUE(isMet());
    }

    /// The effects in use that have this name, or all of them.
    std::vector<Effect> FindShown(std::string_view name = {}) const
    {
        std::vector<Effect> shown;
        effects.ForEachEffect([&](const Effect& effect) {
            // An effect holds the index of its entry, so its name is looked up in the pool's data.
            // The list holds copies, which don't follow the effects through later frames.
            if (name.empty() || effects.dataBase.entries[effect.entry].name == name)
                shown.push_back(effect);
        });
        return shown;
    }

    int Shown(std::string_view name = {}) const { return static_cast<int>(FindShown(name).size()); }

    // Read after the base's constructor has built the battle scene.
    VFXObjectPool& effects = *VFXObjectPool::instance;

private:
    SoldierUnit& Place(const SoldierProp& prop, bool local, Vec3 position)
    {
        // The unit is handed this stored row and not the caller's, which may be a temporary. A
        // deque leaves its elements in place as it grows at the end, so rows handed out earlier
        // stay valid.
        const SoldierProp& row = m_rows.emplace_back(prop);
        return *battle.AddSoliderUnit(false, Vec3(1), row, local, position, kNoRotation, Vec3(0), 0, 0);
    }

    std::deque<SoldierProp> m_rows;
};

} // namespace fc
