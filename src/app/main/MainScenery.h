#pragma once

namespace fc {

class BattleZoneProp;
class BGMPlayer;
class CameraSystem;

/// What the game states move outside the windows: the field, the cameras and the music. All are in the
/// scene before the main window opens, which is handed them.
struct MainScenery {
    BattleZoneProp& zone;
    CameraSystem& cameras;
    BGMPlayer& music;
};

} // namespace fc
