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
    struct Station : Pose {
        float fieldOfView = 0;
    };

    explicit CameraSystem(Node& node);

    /// `index` is the trial stage, for `Trial` and `TrialStartBattle`.
    void TranslateTo(CameraType type, int index = 0);

    /// After a won trial stage: rises over its board, then glides along the road to stage `index`.
    void TrialStartBattleMoveCamera(int index);

    Camera& cameraMain;

    Station cameraStartup;
    Station cameraBattleView;
    Station cameraStartBattle;
    Station cameraStartBattleDebugMode;
    Station cameraBarracks;
    Station cameraTrialBarracks;

    /// By trial stage.
    std::array<Station, 3> cameraTrialBattleView;
    std::array<Station, 3> cameraTrialStartBattle;

    /// Of every move to a station, in seconds.
    float duration = 0;

private:
    void ShowBoard(const Station& station);
    void ShowBarracks(const Station& station);
    void ShowTrialFight(int index);
    void MoveTo(
        const Station& station, std::function<void()> onArrival = [] {});
    Routine MoveCamera(int index);
    void SetDragBounds(const Rect& bounds);

    WarDragCamera& m_warDragCamera;
};

} // namespace fc
