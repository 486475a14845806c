/*
 * Checks a running game for states that must not occur and throws an error at the first one found.
 * CheckArmy looks at the soldier records and, in the battle states, at the groups on the board.
 * CheckAtRest adds what must hold between actions and ends by comparing the saved file with the
 * record in memory.
 */
#include "drive/Invariants.h"

#include "battle/board/DragGroup.h"
#include "core/save/SaveFields.h"
#include "core/save/SavePorts.h"
#include "core/save/SaveStore.h"
#include "core/services/IUserDataService.h"
#include "drive/Player.h"
#include "engine/base/Error.h"

#include <set>

namespace fc {
namespace {

IUserDataService& SaveOf(Player& player)
{
    return player.GetEngine().services.Resolve<IUserDataService>();
}

void Require(bool holds, std::string_view fault)
{
    if (!holds)
        throw Error("{}", fault);
}

void CheckRecords(const UserData& record)
{
    // Shared by the board and the cards, so a record that is in both lists is caught as well.
    std::set<SoldierDataPtr> seen;
    std::set<int> cells;
    std::set<SoldierType> heroes;
    for (const SoldierDataPtr& group : record.soldiers.list) {
        Require(seen.insert(group).second, "a record is on the board twice");
        Require(cells.insert(group->slot).second, "two records share a cell");
        // The group in the hand may be off the board, so the slot and hero rules skip it. Its slot
        // has already been entered above and must still be unique.
        if (DragGroup::currSelected && DragGroup::currSelected->soldierData == group)
            continue;
        Require(IsBoardSlot(group->slot), "a record is neither in a cell nor in the hand");
        // The insert runs only for hero types; other types may repeat freely.
        Require(!IsHeroType(group->type) || heroes.insert(group->type).second,
                "a hero is on the board twice");
    }
    for (const SoldierDataPtr& card : record.soldiersCard.list) {
        Require(seen.insert(card).second, "a card is in two places");
        Require(card->slot == kCardSlot, "a card has a cell");
    }
    for (const SoldierDataPtr& data : seen)
        Require(data->level >= 1 && data->level <= kMaxSoldierLevel, "a record has an impossible level");
}

void CheckBoard(Player& player)
{
    SoldierDatas standing;
    for (const DragGroup* group : player.GetEngine().scene.Running<DragGroup>()) {
        // Groups without a record and temporary ones have no counterpart in the save.
        if (!group->soldierData || group->tmp)
            continue;
        Require(group->slot == group->soldierData->slot && group->level == group->soldierData->level,
                "a group differs from its record");
        standing.push_back(group->soldierData);
    }
    // Order does not matter, but a missing, extra or doubled group fails.
    Require(std::ranges::is_permutation(standing, SaveOf(player).GetMySoldierData()),
            "the board and the save hold different groups");
}

// A write counts owed goods in, so the file equals the record only when nothing is owed.
void CheckFile(Player& player)
{
    IUserDataService& save = SaveOf(player);
    save.Save(true);
    // The write has to be finished before a second store reads the file back into a fresh record.
    save.Flush();

    const Engine& engine = player.GetEngine();
    UserData loaded;
    Require(SaveStore(engine.dataDir, engine.settings, SavePorts{}).Read(loaded), "the save does not load");
    for (const SaveField& field : SaveFields()) {
        if (field.get(loaded) != field.get(save.GetUserData())) {
            throw Error("{} is {} in the game and {} in the file", field.key, field.get(save.GetUserData()),
                        field.get(loaded));
        }
    }
}

} // namespace

void CheckArmy(Player& player)
{
    CheckRecords(SaveOf(player).GetUserData());

    using enum GameState;
    const GameState state = player.GetGame().State();
    // In other states the board is not compared, while the records are checked in each state.
    if (state == Battle || state == TrialBattle || state == BattlePocketMenuView)
        CheckBoard(player);
}

void CheckAtRest(Player& player)
{
    Engine& engine = player.GetEngine();
    Require(engine.clock.timeScale == 1, "the clock does not run at its own speed");
    // Comes before CheckArmy: with an empty hand, no record is excused from the slot and hero
    // rules.
    Require(!DragGroup::currSelected, "a group is still in the hand");
    Require(engine.input.IsUI, "the interface is switched off");
    CheckArmy(player);
    CheckFile(player);
}

} // namespace fc
