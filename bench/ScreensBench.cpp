/*
 * Measures the running game: its start, the first opening of windows, memory, frame times and the
 * waits for payments to be saved. The Measurement objects at the end declare the commands, and
 * their callbacks hand the parsed options to the measuring functions. Apart from the start, which
 * is stepped by hand, these drive a LiveGame by script, with Skip for the frames that do not count
 * and Play for those whose FrameTime figures are wanted. Worst and Median boil the figures down,
 * and a closing line of key=value pairs sums up the run.
 */
#include "LiveGame.h"
#include "Measurement.h"
#include "Tour.h"

#include "core/services/IUserDataService.h"
#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Error.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include <fstream>
#include <thread>

namespace fc {
namespace {

// A window counts as slow above this, not at it: 16.0 ms exactly still passes.
constexpr double kOpeningLimitMs = 16;
// Taken off the measured start in MeasureStart, so that what remains is the time the game itself
// adds.
constexpr double kSplashMs = 6000;
// About a sixtieth of a second, the least time that a splash frame takes.
constexpr std::chrono::microseconds kSplashFrame{16667};

// The frames must not be empty, since std::ranges::max has no result for an empty range. The
// member pointer picks the figure to compare, so the same function serves own, thread and elapsed
// time.
double Worst(const std::vector<FrameTime>& frames, double FrameTime::*figure)
{
    return std::ranges::max(frames, {}, figure).*figure;
}

double Median(const std::vector<FrameTime>& frames, double FrameTime::*figure)
{
    Samples samples;
    for (const FrameTime& frame : frames)
        samples.Add(frame.*figure);
    return samples.Median();
}

// Runs inside a command's callback, so an unknown name ends the command before a game is built.
Language ToLanguage(const CLI::Option& option)
{
    const auto name = option.as<std::string>();
    if (const auto language = ParseEnum<Language>(name))
        return *language;
    throw Error("there is no language \"{}\"", name);
}

CLI::Option* AddLanguage(CLI::App& command)
{
    return command.add_option("--language", "The device's language")->default_val("English");
}

// The time to readiness is the first frame plus the frames up to the start screen, less the
// splashes. With a first frame of 400 ms and 6300 ms after it, ready_ms is 400 + 6300 - 6000 =
// 700.
void MeasureStart(Language language)
{
    FrameTimer timer;
    LiveGame game(language);
    game.PlayFrame();
    const FrameTime opening = timer.Lap();

    // The splashes wait in real time, so a long frame of theirs delays nothing but the preparations.
    Engine& engine = game.GetPlayer().GetEngine();
    double shownMs = 0;
    double preparedMs = 0;
    // The engine is stepped by the real length of the frame before, 0 at first, so that game time
    // keeps pace with the wall clock. The header adds a frame to shownMs after the body has run,
    // which is why preparedMs has to add frameMs itself.
    for (double frameMs = 0; game.GetPlayer().GetGame().State() != GameState::Startup; shownMs += frameMs) {
        const auto due = std::chrono::steady_clock::now() + kSplashFrame;
        engine.Step(frameMs / 1000);
        game.Draw();
        // The deadline was taken before the work, so a short frame is filled up and one that
        // overran is not delayed further.
        std::this_thread::sleep_until(due);
        frameMs = timer.Lap().elapsed;
        // Overwritten by each frame that ends unprepared, so it keeps the end of the last of them.
        // It stays 0 when the first frame here already ends prepared.
        if (!game.IsPrepared())
            preparedMs = shownMs + frameMs;
    }
    fmt::print("ready_ms={:.0f} first_frame_ms={:.0f} first_frame_thread_ms={:.0f} prepared_after_ms={:.0f} "
               "prepared={}\n",
               opening.elapsed + shownMs - kSplashMs, opening.elapsed, opening.thread, preparedMs,
               game.IsPrepared());
}

void MeasureWindows(Language language, const std::string& only)
{
    // The time comes first in the pair because the sort below goes by it. The names are views into
    // the tour's static table and outlive the games.
    std::vector<std::pair<double, std::string_view>> openings;
    for (const TourStop& stop : Tour()) {
        // A prefix is enough: "Battle" picks BattleRecruit and the two BattlePocketMenu windows.
        if (!stop.name.starts_with(only))
            continue;
        // A game of its own for each, so that no window profits from what an earlier one loaded.
        LiveGame game(language);
        BeginTour(game);
        game.Skip(stop.approach);
        // The second after the opening catches work that the window puts off to later frames.
        const std::vector<FrameTime> frames = game.Play(fmt::format("{}; wait 1", stop.open));
        openings.emplace_back(Worst(frames, &FrameTime::own), stop.name);
        fmt::print("{:<34} {:5.1f} ms of our own, {:5.1f} with the driver's share of the thread\n", stop.name,
                   openings.back().first, Worst(frames, &FrameTime::thread));
    }
    if (openings.empty())
        throw Error("there is no window \"{}\"", only);

    std::ranges::sort(openings);
    const auto over = std::ranges::count_if(openings, [](auto& one) { return one.first > kOpeningLimitMs; });
    // With sorted times of 5, 8, 12 and 20 ms the median is the one at index 2, 12 ms, the upper
    // of the middle two. The worst is the last, 20 ms, and one window is over the limit.
    fmt::print("windows={} median_ms={:.1f} worst_ms={:.1f} worst={} over_16_ms={}\n", openings.size(),
               openings[openings.size() / 2].first, openings.back().first, openings.back().second, over);
}

// Takes the field's name with its colon. The number is read past the blanks before it and up to
// the unit after it, and the kernel's kB become MB: "VmRSS: 204800 kB" gives 200.
double Megabytes(std::string_view statusField)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(statusField))
            return std::stod(line.substr(statusField.size())) / 1024;
    }
    throw Error("the system does not report {}", statusField);
}

// One game visits the whole tour, unlike in MeasureWindows, so what a screen leaves loaded shows
// in the figures of the later ones.
void MeasureMemory(Language language, bool smoothEdges)
{
    LiveGame game(language);
    BeginTour(game);
    const double atStart = Megabytes("VmRSS:");
    for (const TourStop& stop : Tour()) {
        game.Skip(stop.approach);
        game.Play(fmt::format("{}; wait 0.5", stop.open));
        // The victory stop sets the level to 1, so the level that BeginTour gave is put back
        // before the next stop.
        game.Skip("home; set level 45");
        fmt::print("{:<34} {:.0f} MB\n", stop.name, Megabytes("VmRSS:"));
    }

    // The defeat stop leaves an army of one small group, so the board is filled anew for the large
    // fight.
    FieldFullBoard(game);
    game.Skip("set level 400; set boxRewardLevel 400; tap startBattle; until Battle; tap startBattle");
    // Set after the tour, so that runs with and without the flag differ in the fight alone.
    game.GetRenderer().smoothEdges = smoothEdges;
    game.Play("tap StartWar; wait 6");
    // VmHWM is the peak of the whole process, so it may lie before the fight and above the end
    // figure.
    fmt::print("units={} start_mb={:.0f} end_mb={:.0f} peak_mb={:.0f}\n", game.UnitCount(), atStart,
               Megabytes("VmRSS:"), Megabytes("VmHWM:"));
}

void MeasureFrames()
{
    // Each approach goes on from the scene before it, such as the wheel from the deployment
    // screen, so the order matters. The third field is not read here.
    constexpr TourStop kScenes[]{
        {"start", "", ""},
        {"dialog", "show SettingsView", ""},
        {"shop", "key Escape; tap gemAddButton", ""},
        {"deployment", "key Escape; tap startBattle", ""},
        {"wheel", "tap startBattle", ""},
        {"fight", "tap StartWar", ""},
    };

    LiveGame game;
    BeginTour(game);
    std::vector<std::string> figures;
    for (const TourStop& scene : kScenes) {
        // The approach and a second to settle are left out of the frames that count.
        game.Skip(fmt::format("{}; wait 1", scene.approach));
        const std::vector<FrameTime> frames = game.Play("wait 3");
        // Read once after the three seconds, so the draws and triangles are not medians like the
        // times.
        const DrawStats& stats = game.GetRenderer().Stats();
        fmt::print("{:<10} {:5.1f} ms; processor time {:5.1f}, on the game's thread {:4.1f}; {} draws, {} "
                   "triangles\n",
                   scene.name, Median(frames, &FrameTime::elapsed), Median(frames, &FrameTime::process),
                   Median(frames, &FrameTime::thread), stats.draws, stats.triangles);
        figures.push_back(fmt::format("{}_ms={:.1f}", scene.name, Median(frames, &FrameTime::elapsed)));
    }
    fmt::print("{} units={}\n", fmt::join(figures, " "), game.UnitCount());
}

/// The actions whose price and goods are written at once, one after another as fast as a player can tap, at
/// a display's rate, with `diskDelayMs` added to each sync of the save.
void MeasurePaying(int diskDelayMs)
{
    constexpr std::string_view kRecruit = "tap buttonGold; wait 1; tap Hero; wait 0.2";
    constexpr std::string_view kSpin = "tap SpinButton; wait 0.3";
    constexpr std::string_view kChest = "tap levelBoxGold; tap openCoin; wait 3";
    // Spins follow one another after 0.3 s, so that a payment can come while the one before is
    // still being written; the last of them gets 4.5 s to finish before the script goes home.
    constexpr std::string_view kSession[]{
        "tap startBattle; until Battle; tap chouBing; until UI/BattleRecruit",
        kRecruit,
        kRecruit,
        kRecruit,
        "tap Btn_Lucky; tap box0; wait 1; tap buyBox1; wait 1",
        "home; tap startBattle; until Battle; wait 1; tap startBattle; wait 1",
        kSpin,
        kSpin,
        kSpin,
        "tap SpinButton; wait 4.5",
        "home",
        kChest,
        kChest,
        kChest,
    };

    LiveGame game;
    BeginTour(game);
    // A purse and a stock of chests well beyond what the session uses. This runs before the disk
    // delay is set, so the preparations are not slowed by it.
    game.Skip("set coin 1000000; set gem 100000; set LuckyCount 100; set levelBoxGoldCount 9; "
              "set freeSpinLevel 1000; set levelBoxGoldOpenTime 3000000000000000000; wait 1");
    Engine& engine = game.GetPlayer().GetEngine();
    engine.files.SetSeam({.syncDelay = std::chrono::milliseconds(diskDelayMs)});

    // A wait runs from the start of the frame that asks for a write of what was paid to the end of the frame
    // that shows it, the one in which the write is known to have landed.
    using std::chrono::steady_clock;
    const IUserDataService& save = engine.services.Resolve<IUserDataService>();
    steady_clock::time_point frameStart = steady_clock::now();
    std::optional<steady_clock::time_point> waitingSince;
    std::vector<double> waits;
    // The end of one frame is the start of the next. If a frame from 100 to 116 ms ends with a
    // write pending, waitingSince becomes 100; if the frame that ends at 150 finds none pending,
    // the wait is 50 ms. The exchange empties waitingSince for the next payment.
    game.onFrame = [&] {
        const steady_clock::time_point now = steady_clock::now();
        const bool waiting = save.GetSaveState().waited.has_value();
        if (waiting && !waitingSince)
            waitingSince = frameStart;
        if (!waiting && waitingSince)
            waits.push_back(
                std::chrono::duration<double, std::milli>(now - *std::exchange(waitingSince, {})).count());
        frameStart = now;
    };
    game.PaceInRealTime();

    std::vector<FrameTime> frames;
    for (const std::string_view step : kSession)
        std::ranges::copy(game.Play(step), std::back_inserter(frames));
    // With no waits there is no largest one to dereference, so 0 is printed.
    fmt::print("disk_delay_ms={} frames={} median_ms={:.1f} worst_ms={:.1f} worst_elapsed_ms={:.1f} "
               "waits={} worst_tap_to_reveal_ms={:.1f} worst_write_ms={:.1f}\n",
               diskDelayMs, frames.size(), Median(frames, &FrameTime::own), Worst(frames, &FrameTime::own),
               Worst(frames, &FrameTime::elapsed), waits.size(),
               waits.empty() ? 0.0 : *std::ranges::max_element(waits),
               std::chrono::duration<double, std::milli>(engine.files.Longest()).count());
}

// The callback holds the option and reads it when it runs, after parsing; while the command is
// being declared there is no value yet.
const Measurement kStart("start", "How long the start screen takes to appear, less the splashes' fixed waits",
                         [](CLI::App& command) {
                             CLI::Option* language = AddLanguage(command);
                             command.callback([language] { MeasureStart(ToLanguage(*language)); });
                         });

const Measurement kWindows("windows", "The game's own time in the worst frame of each window's first opening",
                           [](CLI::App& command) {
                               CLI::Option* language = AddLanguage(command);
                               CLI::Option* only =
                                   command.add_option("NAME", "Only the windows that begin so");
                               command.callback([language, only] {
                                   MeasureWindows(ToLanguage(*language), only->as<std::string>());
                               });
                           });

const Measurement
    kMemory("memory", "Resident memory over a visit to every screen and a large fight",
            [](CLI::App& command) {
                CLI::Option* language = AddLanguage(command);
                CLI::Option* smooth = command.add_flag("--smooth")->description("Smooths the fight's edges");
                command.callback([=] { MeasureMemory(ToLanguage(*language), smooth->count() > 0); });
            });

const Measurement
    kPaying("paying",
            "The worst frame of a session that recruits, spins and opens chests quickly, and the "
            "longest wait from a tap to what it paid for",
            [](CLI::App& command) {
                // The parser writes into this number after the declaring function has returned, so
                // the callback shares ownership to keep it alive.
                auto delay = std::make_shared<int>(0);
                command.add_option("--disk-delay", *delay, "Milliseconds added to each sync");
                command.callback([delay] { MeasurePaying(*delay); });
            });

const Measurement kFrames("frames", "Whole frames of the main screens at 540 x 960, interface included",
                          [](CLI::App& command) { command.callback(MeasureFrames); });

} // namespace
} // namespace fc
