#pragma once

#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "engine/mvvm/View.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace fc {

class GameTool;

/// The debug panel of the deployment: it sets any battle up, and has a button for each of the game tool's
/// operations. Most of those only log, so it shows the log's last line.
class DebugView : public View {
public:
    DebugView(Node& node, GameTool& gameTool);

    /// From now on, fights are watched from the developers' higher station.
    static void UpdateDebugCamera();

private:
    void BindBoardTools();
    void BindProbes();

    void OnEnemyLevel();
    void OnMyLevel();
    void OnAddSoldier();
    void OnAddNeverDeadSoldier();
    void ClearAllSolider();
    void OnResPress();
    Routine AskServerTime();

    /// The chosen soldier in the first free cell; null when the board is full.
    SoldierDataPtr NewSoldier() const;

    ILevelService& m_levelService = Service<ILevelService>();
    IUserDataService& m_userDataService = Service<IUserDataService>();
    GameTool& m_gameTool;

    InputField& m_enemyLevel = Find<InputField>("enemyLevel");
    InputField& m_myLevel = Find<InputField>("myLevel");
    Dropdown& m_soldierType = Find<Dropdown>("soldierType");
    Dropdown& m_soliderLevel = Find<Dropdown>("soliderLevel");
    Text& m_logText = Find<Text>("logText");
};

} // namespace fc
