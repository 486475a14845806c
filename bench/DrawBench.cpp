#include "Measurement.h"
#include "StagedBattle.h"

#include "battle/camera/CameraSystem.h"
#include "core/data/SoldierProp.h"
#include "core/data/SoldierTypeGenerator.h"
#include "engine/host/OffscreenWindow.h"
#include "engine/render/gl/GlCommands.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace fc {
namespace {

using enum SoldierType;

constexpr IVec2 kScreenSize{540, 960};
constexpr double kFrame = 1.0 / 30;
/// The march and the clash, while most are still alive.
constexpr int kFrames = 150;
constexpr int kShotFrame = 24;
constexpr int kLowestLevel = 3;
constexpr int kGroupsPerHero = 9;

/// The groups of an army in the order in which they join it: all ten kinds are there from the first ten on.
constexpr std::array kMuster{JianShi, QiangBing, DunBing,   FuTouBing, QiBing,  GongBing,  NuBing,
                             NuChe,   XiaoFaShi, TouShiChe, GongBing,  JianShi, QiangBing, FuTouBing};

constexpr std::array kColumnOrder{1, 5, 2, 4, 3, 0, 6};

/// Fills the board from the front; an army too large for it doubles up.
SoldierDatas MixedArmy(StagedBattle& stage, int soldiers)
{
    SoldierDatas army;
    const auto& heroes = SoldierTypeGenerator::heros;
    std::size_t heroCount = 0;
    for (int group = 0; soldiers > 0; ++group) {
        const bool isHero = group % kGroupsPerHero == 3 && heroCount < heroes.size();
        const SoldierType type = isHero ? heroes[heroCount++] : kMuster[(group - heroCount) % kMuster.size()];
        const int level = stage.engine.random.Range(kLowestLevel, kMaxSoldierLevel + 1);
        const int columns = std::ssize(kColumnOrder);
        const int slot = (group - group % columns + kColumnOrder[group % columns]) % kBoardSlotCount;
        army.push_back(MakeSoldierData(type, level, slot));
        soldiers -= stage.tables.GetSoldierProp(type, level)->num;
    }
    return army;
}

/// At twice the size and with smooth edges, as a phone shows it.
void SaveShot(Engine& engine, Renderer& renderer, const std::string& file)
{
    const bool smoothEdges = std::exchange(renderer.smoothEdges, true);
    engine.screen.Resize(kScreenSize * 2);
    renderer.Screenshot().SavePng(file);
    engine.screen.Resize(kScreenSize);
    renderer.smoothEdges = smoothEdges;
}

void DrawFight(int units, const std::string& shotFile)
{
    StagedBattle stage;
    stage.engine.screen.Resize(kScreenSize);
    const SoldierDatas mine = MixedArmy(stage, units / 2);
    stage.Start(mine, MixedArmy(stage, units - units / 2));
    CameraSystem::instance->TranslateTo(CameraType::StartBattle);

    OffscreenWindow window(stage.engine);
    Renderer& renderer = window.GetRenderer();
    const Framebuffer target(kScreenSize.x, kScreenSize.y);
    FrameCosts costs;
    DrawStats most;
    for (int frame = 0; frame < kFrames; ++frame) {
        costs.Measure([&] {
            stage.Step(kFrame);
            renderer.Render(target);
            gl::Finish();
        });
        most = {std::max(most.draws, renderer.Stats().draws),
                std::max(most.triangles, renderer.Stats().triangles)};
        if (frame == kShotFrame && !shotFile.empty())
            SaveShot(stage.engine, renderer, shotFile);
    }
    fmt::print("units={} median_ms={:.1f} draws={} triangles={}\n", stage.battle.GetSoldierUnits().size(),
               costs.milliseconds.Median(), most.draws, most.triangles);
}

const Measurement
    kDraw("draw", "Whole frames of a fight at 540 x 960; draws and triangles are the most of any frame",
          [](CLI::App& command) {
              CLI::Option* units = command.add_option("N", "About how many units fight");
              units->required()->check(CLI::Range(2, 5000));
              CLI::Option* shot = command.add_option("--shot", "Also writes one frame to this PNG file");
              command.callback([units, shot] { DrawFight(units->as<int>(), shot->as<std::string>()); });
          });

} // namespace
} // namespace fc
