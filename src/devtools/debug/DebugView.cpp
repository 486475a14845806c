#include "devtools/debug/DebugView.h"

#include "battle/camera/CameraSystem.h"
#include "core/shell/AppSettings.h"
#include "core/shell/BuildVersion.h"
#include "devtools/debug/GameTool.h"
#include "devtools/debug/SoldierTypeOptions.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"

namespace fc {
namespace {

int LevelIn(const InputField& field)
{
    return ParseNumber<int>(field.GetText()).value_or(0);
}

} // namespace

DebugView::DebugView(Node& node, GameTool& gameTool) : View(node), m_gameTool(gameTool)
{
    Find<Text>("versionText").SetText("Version " + BuildVersion::versionString);
    ListSoldierTypes(m_soldierType);
    Keep(Log::Listen([this](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Info && IsVisible())
            m_logText.SetText(std::string(line));
    }));

    Handle("OnEnemyLevel", [this] { OnEnemyLevel(); });
    Handle("OnMyLevel", [this] { OnMyLevel(); });
    Handle("OnAddSoldier", [this] { OnAddSoldier(); });
    Handle("OnAddNeverDeadSoldier", [this] { OnAddNeverDeadSoldier(); });
    Handle("ClearAllSolider", [this] { ClearAllSolider(); });
    Handle("OnResPress", [this] { OnResPress(); });
    Handle("OnCloseDebug", [this] { SetVisible(false); });
    BindBoardTools();
    BindProbes();
}

void DebugView::UpdateDebugCamera()
{
    CameraSystem* cameras = CameraSystem::instance;
    if (!cameras)
        return;
    // Only the place and the way it faces: the lens stays that of the fight.
    cameras->cameraStartBattle.position = cameras->cameraStartBattleDebugMode.position;
    cameras->cameraStartBattle.rotation = cameras->cameraStartBattleDebugMode.rotation;
}

void DebugView::BindBoardTools()
{
    Handle("AddGemAndGold", [this] { m_gameTool.AddGemAndGold(); });
    Handle("SpawDragGroupInTouch", [this] { m_gameTool.SpawDragGroupInTouch(); });
    Handle("RemoveDragGroupInTouch", [this] { m_gameTool.RemoveDragGroupInTouch(); });
    Handle("IsBattleSlot", [this] { m_gameTool.IsBattleSlot(); });
    Handle("AutoMergedAllCard", [this] { m_gameTool.AutoMergedAllCard(); });
}

void DebugView::BindProbes()
{
    Handle("GetServerTime", [this] { Run(AskServerTime()); });
    Handle("GetHTTP_Time", GameTool::GetHTTP_Time);
    Handle("GetCountry", [this] { Log::Info("Country: {}", m_gameTool.GetCountry()); });
    Handle("GetLanguage", [this] { Log::Info("Language: {}", NameOf(m_gameTool.GetLanguage())); });
    Handle("IsTestEnvironment", [] { Log::Info("Test environment: {}", GameTool::IsTestEnvironment()); });
    Handle("JsonTest", GameTool::JsonTest);
    Handle("MultiplyIntegralSolution", [] { GameTool::MultiplyIntegralSolution(6, {}); });
    Handle("ParallelSorting", [] {
        Log::Info("Sorted: {}", fmt::join(GameTool::ParallelSorting({3, 1, 2, 1}), ", "));
    });
    Handle("BruteForcePassword", [] { GameTool::BruteForcePassword("", 2, {"x", "y"}); });
    Handle("StartLottery", GameTool::StartLottery);
}

void DebugView::OnEnemyLevel()
{
    m_levelService.StartLevel(LevelIn(m_enemyLevel));
    UpdateDebugCamera();
}

void DebugView::OnMyLevel()
{
    m_levelService.StartADLevel(LevelIn(m_myLevel), LevelIn(m_enemyLevel));
    UpdateDebugCamera();
}

void DebugView::OnAddSoldier()
{
    if (const SoldierDataPtr soldier = NewSoldier())
        m_levelService.AddSoldierInLevel(soldier, false, 0, false);
}

void DebugView::OnAddNeverDeadSoldier()
{
    if (const SoldierDataPtr soldier = NewSoldier())
        m_levelService.AddNeverDeadSoldierInLevel(soldier);
}

void DebugView::ClearAllSolider()
{
    m_userDataService.ClearMySoldierData();
    m_levelService.StartLevel(m_userDataService.GetLevel());
}

void DebugView::OnResPress()
{
    AppSettings::instance->OnResPress();
    Log::Info("Render scale: {:.2f}", GetEngine().screen.renderScale);
}

Routine DebugView::AskServerTime()
{
    std::int64_t unixtime = 0;
    try {
        co_await m_gameTool.GetServerTime(&unixtime);
    } catch (const Error& error) {
        Log::Warn("{}", error.what());
    }
}

SoldierDataPtr DebugView::NewSoldier() const
{
    const int slot = m_levelService.GetEmptySlot();
    if (slot < 0)
        return nullptr;
    return MakeSoldierData(ChosenSoldierType(m_soldierType), m_soliderLevel.Value() + 1, slot);
}

} // namespace fc
