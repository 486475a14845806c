/*
 * Opens the soldier window by message, works its buttons and compares its texts with the numbers
 * that the game's data and the battle's own rules give. Since the expected values are looked up
 * and not written down, a change of balance does not break these tests, while a text that no
 * longer matches the rules does. The last test follows the shared hero preview, which the window
 * borrows and has to hand back when it closes.
 */
#include "battle/preview/ShowUIHero.h"
#include "battle/units/Elements.h"
#include "core/messages/ViewMessages.h"
#include "core/services/IGameDataService.h"
#include "support/GameTest.h"

#include <regex>

namespace fc {
namespace {

using enum SoldierType;
using testing::HasSubstr;

class SoldierDetailTest : public GameTest {
protected:
    // Returns once the window is open. Callers close it before they open the next one.
    void Open(SoldierType type, int level)
    {
        MessageHub::Publish(ShowShuXingDialogMessage{{}, type, level});
        player->Until("UI/SoldierDetail");
    }

    void Close()
    {
        player->Tap("OnClose");
        player->Wait(0.3);
    }

    // Drops everything from a "<" to the next ">", so that "<b>5</b>" reads as "5" and a wording
    // can be compared whatever its markup.
    std::string PlainText(const std::string& place)
    {
        return std::regex_replace(player->TextOf(place), std::regex("<[^>]*>"), "");
    }

    // The type and level must exist in the game's data, because the result is dereferenced
    // unchecked.
    const SoldierProp& Prop(SoldierType type, int level)
    {
        return *Service<IGameDataService>().GetSoldierProp(type, level);
    }
};

TEST_F(SoldierDetailTest, TheArrowsLeafThroughTheLevelsOfASoldierWithoutSkills)
{
    Open(DunBing, 8);
    EXPECT_FALSE(player->IsVisible("skills"));
    EXPECT_FALSE(player->IsVisible("element"));

    // The place is looked up once and tapped by position, so the second tap does not depend on
    // finding the arrow again at the last level.
    const Vec2 next = player->Reach("OnNextLevel");
    player->Tap(next);
    player->Tap(next);
    // From 8 the first tap leads to 9, and the second changes nothing.
    EXPECT_EQ(player->TextOf("soldierLevel"), "9");
    // Two steps back from 9 lead to 7, whose numbers are checked next.
    player->Tap("OnLastLevel");
    player->Tap("OnLastLevel");
    EXPECT_EQ(player->TextOf("health"), std::to_string(Prop(DunBing, 7).hp));
    EXPECT_EQ(player->TextOf("attack"), std::to_string(Prop(DunBing, 7).attack));
}

TEST_F(SoldierDetailTest, EachUltimateIsExplainedWithItsOwnNumbersInTheirPlaces)
{
    // Each wording is a part of the full text. In all of them {0} is the damage, {1} the buff's
    // damage and {2} its duration, and a wording uses just the ones its skill has.
    const std::pair<SoldierType, std::string> wordings[]{
        {JingYingHuoFaShi,
         "Deals {0} damage to enemies in a wide area and burns them for {2} seconds, at {1} "},
        {JingYingSheShou, "for {0} damage, and lowers the survivors' attack by {1}% for {2} seconds"},
        {JingYingDianFaShi, "deals {0} damage to the enemies in its path and stuns them for {2} seconds"},
        {AiRenZhanShi, "invincible for {2} seconds"},
        {JingYingQiBing, "Restores {0} health"},
    };
    for (const auto& [hero, wording] : wordings) {
        Open(hero, 4);
        player->Tap("OnExplainUltimate");
        // The explanation is opened at level 4 and the level is raised under it, so the text must
        // follow to the numbers of level 5.
        player->Tap("OnNextLevel");
        const SoldierProp& prop = Prop(hero, 5);
        EXPECT_THAT(PlainText("skillExplainExplanation"),
                    HasSubstr(Format(wording, prop.ultimateSkillDamage, prop.ultimateSkillBuffDamage,
                                     prop.ultimateSkillBuffDuration)));
        // The same field shows energy points for the ultimate and, further down, a cooldown with
        // one decimal for the first skill.
        EXPECT_EQ(player->TextOf("skillExplainTime"), std::to_string(prop.maxEnergyPoint));

        player->Tap("OnExplainFirstSkill");
        EXPECT_EQ(player->TextOf("skillExplainTime"), Format("{0:F1}", prop.skillCD));
        Close();
    }
}

TEST_F(SoldierDetailTest, TheElementLineSaysWhatTheBattleDoes)
{
    const std::map<ElementAttr, std::string> names{{ElementAttr::Fire, "Fire"},
                                                   {ElementAttr::Water, "Water"},
                                                   {ElementAttr::Electricity, "Lightning"},
                                                   {ElementAttr::Light, "Light"},
                                                   {ElementAttr::Dark, "Dark"}};
    for (const SoldierType hero : kSoldierTypes | std::views::filter(IsHeroType)) {
        // Turns the battle's table round, from factor to victim. Victims with the same factor
        // overwrite each other, so only a factor that belongs to one element gives a definite
        // name. The keys 2 and 0.5 are exact as floats, so looking them up is reliable. If one
        // were missing, its name would be empty and the text would not match.
        std::map<float, std::string> byFactor;
        for (const auto& [victim, name] : names)
            byFactor[ElementFactor(ElementOf(hero), victim)] = name;

        Open(hero, 1);
        player->Tap("element");
        EXPECT_EQ(PlainText("attributeText"),
                  Format("{0} heroes deal double damage to {1} heroes, and half to {2} heroes.",
                         names.at(ElementOf(hero)), byFactor[2], byFactor[0.5f]));
        Close();
    }
}

TEST_F(SoldierDetailTest, ThePreviewGoesBackToTheScreenBeneath)
{
    // First with nothing shown beneath: closing must turn the preview's camera off.
    Open(QiBing, 1);
    Close();
    EXPECT_FALSE(ShowUIHero::instance->uiHeroCamera.IsActive());

    // Then with a hero already on show: the window replaces it, and closing must bring that hero
    // back.
    ShowUIHero::instance->Show(JingYingSheShou, 4, 0);
    Open(QiBing, 1);
    EXPECT_EQ(ShowUIHero::instance->Shown()->type, QiBing);
    Close();
    EXPECT_EQ(ShowUIHero::instance->Shown()->type, JingYingSheShou);
}

} // namespace
} // namespace fc
