#pragma once

#include "battle/field/Pose.h"
#include "engine/scene/Component.h"

#include <array>

namespace fc {

class Camera;
class WarDragCamera;

enum class CameraType {
    Startup,
    BattleView, ///< over the deployment board
    StartBattle,
    Barracks,
    TrialBarracks,
    TrialBattleView,
    Trial, ///< over the board of a trial stage
    TrialStartBattle,
};

/// Moves the main camera between the stations of Level/cameras.xml, and lets the player pan it during a
/// fight. Every move ends the one before it.
class CameraSystem : public Component, public SceneSingleton<CameraSystem> {
public:
    explicit CameraSystem(Node& node);

    /// `index` is the trial stage, for `Trial` and `TrialStartBattle`.
    void TranslateTo(CameraType type, int index = 0);

    /// After a won trial stage: rises over its board, then glides along the road to stage `index`.
    void TrialStartBattleMoveCamera(int index);

    Camera& cameraMain;

    Pose cameraStartup;
    Pose cameraBattleView;
    Pose cameraStartBattle;
    Pose cameraStartBattleDebugMode;
    Pose cameraBarracks;
    Pose cameraTrialBarracks;

    /// By trial stage.
    std::array<Pose, 3> cameraTrialBattleView;
    std::array<Pose, 3> cameraTrialStartBattle;

    /// Of every move to a station, in seconds.
    float duration = 0;

private:
    void ShowBoard(const Pose& station);
    void ShowBarracks(const Pose& station);
    void ShowTrialFight(int index);
    void MoveTo(
        const Pose& station, std::function<void()> onArrival = [] {});
    Routine MoveCamera(int index);
    void SetDragBounds(const Rect& bounds);

    WarDragCamera& m_warDragCamera;
};

} // namespace fc
