/*
 * Gives each registered measurement a subcommand of its own. Nothing runs after the parse, so a
 * measurement has to do its work while the command line is parsed.
 */
#include "Measurement.h"

#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    CLI::App app("Measures Fennowcrag. Each measurement ends with one line of key=value pairs.", "bench");
    app.require_subcommand(1);
    fc::Log::SetLevel(fc::Log::Level::Warn);
    // Sound is mixed as for a sound card, but not heard.
    setenv("ALSOFT_DRIVERS", "null", 0);
    for (const fc::Measurement* measurement : fc::Measurement::All())
        measurement->declare(*app.add_subcommand(measurement->name, measurement->description));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // ParseError is a std::exception too, so this handler must come first.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
    return 0;
}
