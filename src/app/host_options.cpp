#include "app/host_options.h"

#include <cstdlib>

namespace zuvazoved::app {

namespace {

constexpr const char* FolderName = "zuvazoved";

}  // namespace

std::filesystem::path DefaultDataFolder() {
    // Only an absolute XDG_DATA_HOME counts, as the base directory rules say.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME");
        dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / FolderName;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / FolderName;
    }
    return std::filesystem::current_path() / FolderName;
}

}  // namespace zuvazoved::app
