/*
 * Starts the desktop game. `main` reads the command line into the options and sets the log level;
 * `Play` adds what a player does not choose, then builds the game and runs its window until that
 * returns.
 */
#include "app/Game.h"
#include "core/shell/BuildVersion.h"
#include "engine/base/Log.h"
#include "engine/host/DesktopWindow.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace {

void Play(fc::GameOptions options, const std::string& size)
{
    if (options.engine.dataDir.empty())
        options.engine.dataDir = fc::DefaultDataDir();
    // Fresh for each start, so that two runs do not roll the same numbers.
    options.engine.seed = fc::Random::FreshSeed();
    options.engine.openSoundDevice = true;
    options.keyring = fc::MakeDesktopKeyring("Fennowcrag");

    fc::WindowOptions window{"Fennowcrag", "logo/window"};
    // Without --size the window keeps the default of `WindowOptions`.
    if (!size.empty())
        window.size = fc::ParseWindowSize(size);

    // The window works on the game's engine, so the game is made first and outlives it.
    fc::Game game(std::move(options));
    fc::DesktopWindow(game.GetEngine(), window).Run();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        fc::GameOptions options{.scene = fc::kLoadingScene};
        std::string size;
        bool verbose = false;

        CLI::App app("Collect soldiers, merge them, and watch hundreds fight.", "fennowcrag");
        app.add_option("--data-dir", options.engine.dataDir, "Where the save lives")->type_name("DIR");
        app.add_option("--size", size, "The window's size, such as 540x960")->type_name("WxH");
        app.add_flag("--debug", options.debug, "Show the developer tools");
        app.add_flag("--verbose", verbose, "Log what the game does, not only what goes wrong");
        app.add_option("--scene", options.scene, "Start in a test scene")->type_name("NAME");
        app.set_version_flag("--version", "Fennowcrag " + fc::BuildVersion::versionString);
        // Also returns from `main` after --help and --version, before any game is made.
        CLI11_PARSE(app, argc, argv);

        using Level = fc::Log::Level;
        // --debug wins over --verbose; with neither, only warnings and worse are logged.
        fc::Log::SetLevel(options.debug ? Level::Debug : verbose ? Level::Info : Level::Warn);
        Play(std::move(options), size);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fennowcrag: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
