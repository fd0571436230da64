/*
 * Checks that DefaultDataFolder takes an absolute XDG_DATA_HOME and otherwise falls back to
 * .local/share under HOME.
 */
#include "app/host_options.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace zuvazoved::app {
namespace {

TEST(DefaultDataFolder, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/home", "/home/ada", "/data/home/zuvazoved"},
        {"relative/ignored", "/home/ada", "/home/ada/.local/share/zuvazoved"},
        {nullptr, "/home/ada", "/home/ada/.local/share/zuvazoved"},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.expected);
        // A null entry has to unset the variable: setenv needs a real string, and the value of the
        // row before would otherwise still be in force.
        example.dataHome ? setenv("XDG_DATA_HOME", example.dataHome, 1) : unsetenv("XDG_DATA_HOME");
        setenv("HOME", example.home, 1);
        EXPECT_EQ(DefaultDataFolder(), std::filesystem::path(example.expected));
    }
}

}  // namespace
}  // namespace zuvazoved::app
