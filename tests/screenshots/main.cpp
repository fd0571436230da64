// Writes a picture of every screen of the game in each of its named states, without a window.
#include <filesystem>
#include <iostream>
#include <string>

#include "support/app/screen_states.h"

int main(int argc, char** argv) {
    using namespace zuvazoved;
    const std::filesystem::path folder = argc > 1 ? argv[1] : "screenshots";
    // A phone's screen at the size that a person looks at it on a laptop, unless told otherwise.
    const int width = argc > 2 ? std::stoi(argv[2]) : 450;
    const int height = argc > 3 ? std::stoi(argv[3]) : 975;
    int failures = 0;
    for (const test::ScreenState& state : test::ScreenStates()) {
        test::GameOnStage world;
        test::PrepareScreenState(world, state);
        const std::filesystem::path file = folder / (std::string(state.name) + ".png");
        world.driver.SavePng(file, width, height);
        for (const std::string& error : world.log.errors) {
            std::cerr << state.name << ": " << error << '\n';
            ++failures;
        }
        std::cout << file.string() << '\n';
    }
    return failures == 0 ? 0 : 1;
}
