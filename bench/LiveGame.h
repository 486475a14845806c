#pragma once

#include "FrameTimer.h"

#include "drive/Script.h"
#include "engine/host/OffscreenWindow.h"
#include "engine/render/Preparer.h"
#include "support/TempDir.h"

namespace fc {

constexpr IVec2 kScreenSize{540, 960};

/// The whole game from its first splash on, played by a script and drawn frame by frame as its window would
/// draw it, but on the virtual clock and without a display.
class LiveGame {
public:
    explicit LiveGame(Language language = Language::English);

    /// Gets to the start screen with everything done that the splashes leave time for, drawing little of
    /// them.
    void SkipSplashes();

    /// Plays script lines, separated by semicolons, and gives the time of each frame.
    std::vector<FrameTime> Play(std::string_view lines);
    FrameTime PlayFrame() { return Play("wait 0.033").front(); }
    /// As `Play`, but only the last moments are drawn.
    void Skip(std::string_view lines);

    /// What the window does after each step of the engine.
    void Draw();
    /// From now on each frame takes at least its time on the virtual clock, as at a display's rate.
    void PaceInRealTime()
    {
        m_pace = true;
        m_nextFrame = std::chrono::steady_clock::now();
    }
    /// Runs after each frame that `Play` times, once it is drawn.
    std::function<void()> onFrame;

    /// Leaves the edges as it found them.
    Bitmap Screenshot();

    std::size_t UnitCount();
    bool IsPrepared() const { return m_preparer.IsDone(); }
    Player& GetPlayer() { return m_player; }
    Renderer& GetRenderer() { return m_window.GetRenderer(); }

private:
    void RunLines(std::string_view lines);

    TempDir m_dataDir;
    Player m_player;
    Script m_script{m_player, 1};
    OffscreenWindow m_window{m_player.GetEngine()};
    Preparer m_preparer{m_player.GetEngine(), m_window.GetCanvasRenderer()};
    Framebuffer m_target{kScreenSize.x, kScreenSize.y};
    bool m_pace = false;
    std::chrono::steady_clock::time_point m_nextFrame;
};

} // namespace fc
