/*
 * Reads the options, settles language, script and save folder, and then feeds the script line by
 * line to a player that it creates for the run. Any exception ends the run, is printed with its
 * line where it has one, and turns into a failing exit status.
 */
#include "drive/Script.h"
#include "engine/base/Error.h"
#include "support/TempDir.h"

#include <CLI/CLI.hpp>

#include <ctime>
#include <fstream>
#include <iostream>

namespace {

void Play(const fc::GameOptions& options, fc::IVec2 size, const std::filesystem::path& pictures,
          std::istream& lines)
{
    fc::Player player(options, size);
    // Declared after the player, which it refers to, so it is destroyed first. It shares the seed
    // with the game.
    fc::Script script(player, options.engine.seed);
    script.pictureFolder = pictures;
    int number = 1;
    // Blank lines and remarks are counted too, so the number in an error matches the line in the
    // script.
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            script.RunLine(line);
        } catch (const std::exception& error) {
            throw fc::Error("line {}: {}: {}", number, line, error.what());
        }
    }
    // Reached only when every line has succeeded; after an error the player is destroyed without
    // this.
    player.Quit();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // The real time is only the default; a run that is to be repeated exactly needs --now as
        // well as the seed.
        fc::GameOptions options{.now = std::time(nullptr)};
        std::string size = "540x960";
        std::string language = "English";
        std::filesystem::path pictures;
        std::string script;

        CLI::App app("Plays a script against the real game, on a virtual clock.", "drive");
        app.add_option("--data-dir", options.engine.dataDir, "Where the save lives; without it, a new one")
            ->type_name("DIR");
        app.add_option("--seed", options.engine.seed, "For the game's dice and the monkey's")->type_name("N");
        app.add_option("--size", size, "The screen's size")->type_name("WxH");
        app.add_option("--now", options.now, "When the game starts")->type_name("UNIX_SECONDS");
        app.add_option("--language", language, "The device's language")->type_name("NAME");
        app.add_option("--pictures", pictures, "Where \"look\" leaves its pictures")
            ->check(CLI::ExistingDirectory);
        app.add_flag("--debug", options.debug, "Show the developer tools");
        app.add_option("--scene", options.scene, "Start in a test scene")->type_name("NAME");
        app.add_option("SCRIPT", script, "A file, or - for standard input")->required();
        // Returns from main by itself after --help or a bad option.
        CLI11_PARSE(app, argc, argv);

        const auto deviceLanguage = fc::ParseEnum<fc::Language>(language);
        if (!deviceLanguage)
            throw fc::Error("there is no language \"{}\"", language);
        options.engine.deviceLanguage = *deviceLanguage;

        std::ifstream file(script);
        // For "-" the attempt to open a file of that name does not matter, since standard input is
        // read instead.
        if (script != "-" && !file)
            throw fc::Error("cannot read {}", script);

        // Declared outside the `if` so that the folder lasts until `Play` is done with it.
        std::optional<fc::TempDir> scratch;
        if (options.engine.dataDir.empty())
            options.engine.dataDir = scratch.emplace().Path();
        Play(options, fc::ParseWindowSize(size), pictures, script == "-" ? std::cin : file);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        return EXIT_FAILURE;
    }
}
