#include "devtools/debug/GameTool.h"

#include "battle/units/SoldierUnit.h"
#include "core/messages/RewardMessages.h"
#include "devtools/debug/GetTime.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "platform/device/JsonCodec.h"
#include "platform/time/HTTPTime.h"
#include "platform/time/WebRequestAsync.h"

#include <nlohmann/json.hpp>

#include <ranges>

namespace fc {
namespace {

using namespace Sdk::JsonCodec;

constexpr int kGrant = 100'000;

} // namespace

void GameTool::AddGemAndGold()
{
    MessageHub::Publish(ModifierUserResMSG{{this}, kGrant, kGrant, false});
}

void GameTool::SpawDragGroupInTouch()
{
    m_levelService.AddDragGroupToTouch(MakeSoldierData(SoldierType::QiangBing, 1), false);
}

void GameTool::IsBattleSlot() const
{
    Log::Info("*** BattleSlot = {}", m_levelService.GetEmptySlot());
}

void GameTool::KillEnemy()
{
    auto enemies =
        m_levelService.GetSoldierUnits() | std::views::filter([](const auto& unit) { return !unit->local; });
    for (const auto& enemy : enemies | std::views::drop(1))
        enemy->Kill();
}

Routine GameTool::GetServerTime(std::int64_t* unixtime) const
{
    const std::string service = GetEngine().settings.GetString("worldTimeUrl");
    if (service.empty())
        throw Error("The setting \"worldTimeUrl\" names no time service");

    WebRequestAsync& downloads = WebRequestAsync::Instance();
    const auto outcome = downloads.DownloadAsync(service + "/api/timezone/europe/london");
    const std::function<bool()> isDone = [outcome] { return outcome->done; };
    co_await Until(isDone);
    if (!outcome->succeeded || !downloads.Request)
        throw Error("The time service did not answer");

    const std::string& text = downloads.Request->Response().body;
    Log::Info("GetServerTime str:{}", text);
    *unixtime = GetTime::Parse(text).unixtime;
    Log::Info("GetServerTime getTime.unixtime:{}", *unixtime);
}

void GameTool::GetHTTP_Time()
{
    Log::Info("GetHTTP_Time time:{}", HTTPTime::Instance().HTTPTimestamp);
}

std::string GameTool::GetCountry() const
{
    const std::string region = CountryFromLocale(DeviceLocale());
    const Value table = JsonDecode(GetEngine().assets.Read("countries.json"));
    for (const Value& country : table.at("3166-1")) {
        if (TextOf(country, "alpha_2") == region)
            return TextOf(country, "alpha_3");
    }
    return {};
}

Language GameTool::GetLanguage() const
{
    return GetEngine().localization.deviceLanguage;
}

void GameTool::JsonTest()
{
    const Value user = JsonDecode(R"({"UserID": "1001", "UserName": "Tester"})");
    Log::Info("userID = {}", TextOf(user, "UserID"));
    Log::Info("UserName = {}", TextOf(user, "UserName"));
}

void GameTool::MultiplyIntegralSolution(int value, std::vector<int> breakDownList)
{
    if (value == 0)
        Log::Info("breakDownList :{}{}", fmt::join(breakDownList, ","), breakDownList.empty() ? "" : ",");

    for (int factor = 1; factor < value; ++factor) {
        if (value % factor != 0)
            continue;
        std::vector<int> factors = breakDownList;
        if (factor == 1)
            factors.push_back(value);
        factors.push_back(factor);
        MultiplyIntegralSolution(factor == 1 ? 0 : value / factor, std::move(factors));
    }
}

std::vector<int> GameTool::ParallelSorting(std::vector<int> values)
{
    if (values.size() <= 1)
        return values;

    const auto middle = values.begin() + std::ssize(values) / 2;
    const std::vector<int> first = ParallelSorting({values.begin(), middle});
    const std::vector<int> second = ParallelSorting({middle, values.end()});
    std::ranges::merge(first, second, values.begin());
    return values;
}

void GameTool::BruteForcePassword(const std::string& desc, int length, const std::vector<std::string>& miyuan)
{
    if (length <= 0)
        return Log::Info("BruteForcePassword:{}", desc);
    for (const std::string& symbol : miyuan)
        BruteForcePassword(desc + symbol + (length > 1 ? "," : ""), length - 1, miyuan);
}

void GameTool::Lottery(const std::vector<std::string>& names, int winnersNum, int awardGrade,
                       const std::string& winners)
{
    for (const std::string& name : names) {
        const std::string drawn = fmt::format("{}{}获得{}奖,", winners, name, awardGrade);
        std::vector<std::string> others = names;
        std::erase(others, name);
        if (winnersNum > 0)
            Lottery(others, winnersNum - 1, awardGrade + 1, drawn);
        else
            Log::Info("获奖名单：{}", drawn);
    }
}

} // namespace fc
