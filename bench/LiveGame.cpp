#include "LiveGame.h"

#include <chrono>

#include "core/services/ILevelService.h"
#include "engine/render/gl/GlCommands.h"

#include <sstream>
#include <thread>

namespace fc {
namespace {

constexpr std::int64_t kCalendarStart = 1741579200;

} // namespace

LiveGame::LiveGame(Language language)
    : m_player({.engine = {.dataDir = m_dataDir.Path(), .deviceLanguage = language, .openSoundDevice = true},
                .scene = kLoadingScene,
                .now = kCalendarStart},
               kScreenSize)
{
    // The frames are timed: they must not wait for the disk.
    m_player.diskKeepsUp = false;
}

void LiveGame::SkipSplashes()
{
    Play("wait 0.4");
    while (!IsPrepared())
        m_preparer.Work();
    Skip("until Startup");
}

std::vector<FrameTime> LiveGame::Play(std::string_view lines)
{
    std::vector<FrameTime> frames;
    std::optional<FrameTimer> timer;
    // From the step on: what the script does between frames, checks of the file included, is no frame's.
    m_player.beforeFrame = [&] { timer.emplace(); };
    m_player.afterFrame = [&] {
        Draw();
        frames.push_back(timer->Lap());
        if (onFrame)
            onFrame();
        if (m_pace) {
            // Frames that come no faster than a display's: the clock of the game keeps to the wall's.
            m_nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(Player::kFrame));
            m_nextFrame = std::max(m_nextFrame, std::chrono::steady_clock::now());
            std::this_thread::sleep_until(m_nextFrame);
        }
    };
    RunLines(lines);
    m_player.beforeFrame = nullptr;
    m_player.afterFrame = nullptr;
    return frames;
}

void LiveGame::Skip(std::string_view lines)
{
    RunLines(lines);
    Play("wait 0.1");
}

Bitmap LiveGame::Screenshot()
{
    const bool smoothEdges = GetRenderer().smoothEdges;
    const Bitmap shot = m_window.Screenshot();
    GetRenderer().smoothEdges = smoothEdges;
    return shot;
}

std::size_t LiveGame::UnitCount()
{
    return m_player.GetEngine().services.Resolve<ILevelService>().GetSoldierUnits().size();
}

void LiveGame::RunLines(std::string_view lines)
{
    std::istringstream stream{std::string(lines)};
    for (std::string line; std::getline(stream, line, ';');)
        m_script.RunLine(line);
}

void LiveGame::Draw()
{
    GetRenderer().Render(m_target);
    gl::Finish();
    m_preparer.Work();
}

} // namespace fc
