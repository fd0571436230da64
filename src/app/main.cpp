/*
 * Turns the command line into HostOptions and runs the shipped game with them. An exception from
 * the run is logged and gives exit code 1, a normal end gives 0. CLI11_PARSE returns from main by
 * itself, for help as well as for bad arguments, before any window opens.
 */
#include <cstdint>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "app/host.h"
#include "app/shipped_game.h"
#include "base/log.h"
#include "engine/sdl/window.h"

int main(int argc, char** argv) {
    using namespace zuvazoved;
    // Before anything slow, so that a signal while starting still ends the game cleanly.
    engine::CatchStopSignals();
    app::HostOptions options;
    CLI::App command("ZuvazoVed: climb the tower, awaken talents and be reborn stronger.", "zuvazoved");
    std::string dataFolder;
    std::uint64_t seed = 0;
    command.add_option("--data-dir", dataFolder, "Folder for the saves and the preferences")
        ->default_str(app::DefaultDataFolder().string());
    CLI::Option* seedOption = command.add_option("--seed", seed, "Seed of the random source, to replay a game");
    command.add_option("--account", options.account, "Sign this local account in, by name, instead of the default one");
    command.add_flag("--debug-keys", options.debugKeys, "Let the keyboard jump between pages and grant rewards");
    CLI11_PARSE(command, argc, argv);

    // default_str only sets the text shown in the help, so the default folder is applied here.
    options.dataFolder = dataFolder.empty() ? app::DefaultDataFolder() : std::filesystem::path(dataFolder);
    // The count tells a typed `--seed 0` from no option at all, as both leave seed at 0.
    if (seedOption->count() > 0) {
        options.seed = seed;
    }
    try {
        app::RunHost(options, [](app::HostServices& services) { return std::make_unique<app::ShippedGame>(services); });
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return 1;
    }
    return 0;
}
