/*
 * Turns armies into JSON text and back, and restores the rules that a board must keep. Parsing
 * only shapes the records, with -1 for a bad number, so `CheckSoldiers` has to run next and the
 * hero rule after it. Both move groups from board to cards by shared pointer and edit the records
 * in place, so other holders of a pointer see the change.
 */
#include "core/save/SoldierLists.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bitset>
#include <limits>
#include <map>

namespace fc {
namespace {

/// -1, which is no type, level or cell, for anything but a whole number that fits.
int ReadNumber(const nlohmann::json& record, const char* key)
{
    // A record that is no object also ends up here with -1. The range is tested on 64 bits before
    // narrowing, so 4294967297 cannot wrap round to 1.
    const auto value = record.find(key);
    if (value == record.end() || !value->is_number_unsigned() ||
        value->get<std::uint64_t>() > std::numeric_limits<int>::max())
        return -1;
    return value->get<int>();
}

void DropImpossible(SoldierDatas& soldiers)
{
    std::erase_if(soldiers, [](const SoldierDataPtr& data) {
        if (IsSoldierType(data->type) && data->level >= 1 && data->level <= kMaxSoldierLevel)
            return false;
        Log::Warn("Dropped a soldier record of type {}, level {}", static_cast<int>(data->type), data->level);
        return true;
    });
}

/// `leaves` sees the groups once each, in the order of the board.
template <class Predicate>
void MoveToCards(SoldierDataList& board, SoldierDataList& cards, Predicate leaves)
{
    SoldierDatas staying;
    for (const SoldierDataPtr& data : board.list) {
        if (leaves(data)) {
            data->slot = kCardSlot;
            cards.list.push_back(data);
        } else {
            staying.push_back(data);
        }
    }
    board.list = std::move(staying);
}

bool MergeFirstPair(SoldierDatas& group)
{
    for (auto first = group.begin(); first != group.end(); ++first) {
        const int level = (*first)->level;
        // Only levels are compared, so the group must hold a single type. Levels 1, 1, 2 become 2,
        // 2 with the merged card last, and the next call leaves one 3.
        const auto second = std::ranges::find(first + 1, group.end(), level, &SoldierData::level);
        if (level >= kMaxSoldierLevel || second == group.end())
            continue;
        ++(*first)->level;
        // `first` lies before the erased element and so stays valid; end() must be read anew for
        // the rotation.
        group.erase(second);
        std::rotate(first, first + 1, group.end());
        return true;
    }
    return false;
}

} // namespace

std::string ToJson(const SoldierDataList& soldiers)
{
    auto list = nlohmann::ordered_json::array();
    for (const SoldierDataPtr& data : soldiers.list)
        list.push_back({{"type", data->type}, {"level", data->level}, {"slot", data->slot}});
    return nlohmann::ordered_json{{"list", std::move(list)}}.dump();
}

std::optional<SoldierDataList> ParseSoldierDataList(std::string_view json)
{
    // With exceptions off, text that is not JSON gives a discarded value, in which the search
    // below finds nothing.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    const auto list = root.find("list");
    if (list == root.end() || !list->is_array())
        return std::nullopt;

    SoldierDataList soldiers;
    for (const nlohmann::json& record : *list) {
        soldiers.list.push_back(MakeSoldierData(static_cast<SoldierType>(ReadNumber(record, "type")),
                                                ReadNumber(record, "level"), ReadNumber(record, "slot")));
    }
    return soldiers;
}

void CheckSoldiers(SoldierDataList& board, SoldierDataList& cards)
{
    // Impossible records go first, or one could claim a cell and push a valid group off it.
    DropImpossible(board.list);
    DropImpossible(cards.list);
    for (const SoldierDataPtr& card : cards.list)
        card->slot = kCardSlot;

    std::bitset<kBoardSlotCount> taken;
    MoveToCards(board, cards, [&](const SoldierDataPtr& data) {
        // A slot of -1 turns into a huge unsigned number, so one comparison covers both ends of
        // the board.
        const auto cell = static_cast<std::size_t>(data->slot);
        if (cell >= taken.size() || taken[cell])
            return true;
        taken.set(cell);
        return false;
    });
}

void OnlyOneOfSameTypeDetectHeroesInBattle(SoldierDataList& board, SoldierDataList& cards)
{
    std::map<SoldierType, SoldierDataPtr> bestOfType;
    for (const SoldierDataPtr& data : board.list) {
        SoldierDataPtr& best = bestOfType[data->type];
        // Strictly less keeps the earlier of equals: of levels 3, 5, 5 the second stays.
        if (!best || best->level < data->level)
            best = data;
    }
    MoveToCards(board, cards, [&](const SoldierDataPtr& data) {
        return IsHeroType(data->type) && bestOfType[data->type] != data;
    });
}

void DetectMerge(SoldierDatas& group)
{
    while (MergeFirstPair(group)) {
    }
}

} // namespace fc
