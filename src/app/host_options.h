#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zuvazoved::app {

/// What the command line chose.
struct HostOptions {
    /// Saves and preferences live here.
    std::filesystem::path dataFolder;
    /// The same seed and taps give the same game; without one each start differs.
    std::optional<std::uint64_t> seed;
    /// Keys reach the game only then, for they can wipe a run or repeat a reward.
    bool debugKeys = false;
    /// The local platform signs this account in, by name, instead of its default one; empty keeps the default.
    std::string account;
};

/// The user's standard data folder for the game: under XDG_DATA_HOME, or else ~/.local/share.
std::filesystem::path DefaultDataFolder();

}  // namespace zuvazoved::app
