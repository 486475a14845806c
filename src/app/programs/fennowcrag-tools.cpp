/*
 * Runs one method of `TestSaveData` for the subcommand given. The work is done in the subcommands'
 * callbacks, which CLI11 calls while `CLI11_PARSE` runs, once the options have been read; each
 * goes through `Run`, which makes the engine for it.
 */
#include "app/GameOptions.h"
#include "devtools/converters/TestSaveData.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>

namespace {

using fc::TestSaveData;

// A subcommand whose method takes no arguments. "write-level" needs a number, so it is added on
// its own.
struct Command {
    const char* name;
    const char* description;
    void (TestSaveData::*run)();
};

constexpr Command kCommands[]{
    {"write-soldier", "Dumps the soldiers' hit points and damage", &TestSaveData::WriteSoldier},
    {"init-level-database", "Rebuilds the campaign from binary level files",
     &TestSaveData::InitLevelDatabase},
    {"export-level-database", "Writes the campaign as JSON", &TestSaveData::ExportSeveData},
    {"create-pvp-user", "Creates the 40 opponents on a server, with their armies",
     &TestSaveData::CreatePVPUser},
    {"create-pvp-rank", "Reports the opponents' rank scores", &TestSaveData::CreatePVPRank},
    {"upload-pvp-user-data", "Uploads the opponents' armies again", &TestSaveData::UploadPVPUserData},
};

void Run(const std::filesystem::path& dataDir, const std::function<void(TestSaveData&)>& command)
{
    fc::Log::SetLevel(fc::Log::Level::Debug);
    fc::Engine engine({.dataDir = dataDir.empty() ? fc::DefaultDataDir() : dataDir});
    TestSaveData tools(engine);
    command(tools);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        std::filesystem::path dataDir;
        int level = 0;

        CLI::App app(
            "Fennowcrag's level converters and opponent seeder. Their files and the opponents' password "
            "are the settings \"tools.*\".",
            "fennowcrag-tools");
        // The subcommands take over `fallthrough` when they are added, so it has to be set before
        // them. It lets --data-dir stand after the subcommand too.
        app.require_subcommand(1)->fallthrough();
        app.add_option("--data-dir", dataDir, "Holds settings.json; relative paths count from it")
            ->type_name("DIR");
        app.add_subcommand("write-level", "Converts the text layout Level/levelN.txt")
            ->callback([&] { Run(dataDir, [&](TestSaveData& tools) { tools.WriteLevel(level); }); })
            ->add_option("N", level, "The level")
            ->required();
        // The callbacks keep a reference to the table's element, which outlives the loop; a copy
        // made for each turn would not.
        for (const Command& command : kCommands)
            app.add_subcommand(command.name, command.description)->callback([&] {
                Run(dataDir, command.run);
            });
        // The macro handles only CLI11's own parse errors. What a tool throws goes on to the
        // handler below.
        CLI11_PARSE(app, argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fennowcrag-tools: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
