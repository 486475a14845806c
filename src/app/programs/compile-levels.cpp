/*
 * Turns a campaign text into binary level files in a folder; whatever throws on the way is printed
 * to stderr and makes the exit code a failure.
 */
#include "battle/level/BinaryLevels.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"

int main(int argc, char** argv)
{
    try {
        if (argc != 3)
            throw fc::Error("usage: compile-levels CAMPAIGN_TEXT FOLDER");
        fc::BinaryLevels(argv[2]).WriteAll(fc::LevelDatabase::Parse(fc::ReadFile(argv[1]), argv[1]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
