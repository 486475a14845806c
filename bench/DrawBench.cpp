#include "LiveGame.h"
#include "Measurement.h"

#include "core/data/SoldierProp.h"
#include "core/data/SoldierTypeGenerator.h"
#include "core/messages/GameStateMessages.h"
#include "core/services/IGameDataService.h"
#include "core/services/IUserDataService.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace fc {
namespace {

using enum SoldierType;

/// The march and the clash, while most are still alive.
constexpr int kFrames = 150;
constexpr int kShotFrame = 36;
constexpr int kLowestLevel = 3;
constexpr int kGroupsPerHero = 9;

/// The groups of an army in the order in which they join it: all ten kinds are there from the first ten on.
constexpr std::array kMuster{JianShi, QiangBing, DunBing,   FuTouBing, QiBing,  GongBing,  NuBing,
                             NuChe,   XiaoFaShi, TouShiChe, GongBing,  JianShi, QiangBing, FuTouBing};

constexpr std::array kColumnOrder{1, 5, 2, 4, 3, 0, 6};

/// Fills the board from the front; an army too large for it doubles up.
SoldierDatas MixedArmy(Engine& engine, int soldiers)
{
    SoldierDatas army;
    const auto& heroes = SoldierTypeGenerator::heros;
    std::size_t heroCount = 0;
    for (int group = 0; soldiers > 0; ++group) {
        const bool isHero = group % kGroupsPerHero == 3 && heroCount < heroes.size();
        const SoldierType type = isHero ? heroes[heroCount++] : kMuster[(group - heroCount) % kMuster.size()];
        const int level = engine.random.Range(kLowestLevel, kMaxSoldierLevel + 1);
        const int columns = std::ssize(kColumnOrder);
        const int slot = (group - group % columns + kColumnOrder[group % columns]) % kBoardSlotCount;
        army.push_back(MakeSoldierData(type, level, slot));
        soldiers -= engine.services.Resolve<IGameDataService>().GetSoldierProp(type, level)->num;
    }
    return army;
}

/// At twice the size and with smooth edges, as a phone shows it.
void SaveShot(LiveGame& game, const std::string& file)
{
    Screen& screen = game.GetPlayer().GetEngine().screen;
    screen.Resize(kScreenSize * 2);
    game.Screenshot().SavePng(file);
    screen.Resize(kScreenSize);
}

void DrawFight(int units, bool smoothEdges, const std::string& shotFile)
{
    LiveGame game;
    game.SkipSplashes();
    Engine& engine = game.GetPlayer().GetEngine();
    engine.services.Resolve<IUserDataService>().GetMySoldierData() = MixedArmy(engine, units / 2);
    GotoGameStateMessage arena{{&game}, GameState::PVPSpin};
    arena.soldierDataList.list = MixedArmy(engine, units - units / 2);
    MessageHub::Publish(arena);
    game.Skip("wait 1; tap StartWar");

    game.GetRenderer().smoothEdges = smoothEdges;
    int worldDraws = 0;
    auto& overlay = game.GetRenderer().overlay;
    overlay = [&worldDraws, canvas = overlay](const PixelRect& viewport, DrawStats& stats) {
        worldDraws = std::max(worldDraws, stats.draws);
        canvas(viewport, stats);
    };

    Samples elapsed;
    Samples processor;
    DrawStats most;
    for (int frame = 0; frame < kFrames; ++frame) {
        const FrameTime time = game.PlayFrame();
        elapsed.Add(time.elapsed);
        processor.Add(time.process);
        const DrawStats& stats = game.GetRenderer().Stats();
        most = {std::max(most.draws, stats.draws), std::max(most.triangles, stats.triangles)};
        if (frame == kShotFrame && !shotFile.empty())
            SaveShot(game, shotFile);
    }
    fmt::print("units={} median_ms={:.1f} draws={} triangles={} world_draws={} processor_ms={:.1f}\n",
               game.UnitCount(), elapsed.Median(), most.draws, most.triangles, worldDraws,
               processor.Median());
}

const Measurement kDraw(
    "draw", "Whole frames of a fight and its interface at 540 x 960; draws and triangles are the most of any",
    [](CLI::App& command) {
        CLI::Option* units = command.add_option("N", "About how many units fight");
        units->required()->check(CLI::Range(2, 5000));
        CLI::Option* smooth =
            command.add_flag("--smooth")->description("With the smooth edges that slow frames give up");
        CLI::Option* shot = command.add_option("--shot", "Also writes one frame to this PNG file");
        command.callback([=] { DrawFight(units->as<int>(), smooth->count() > 0, shot->as<std::string>()); });
    });

} // namespace
} // namespace fc
