#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/app/screen_states.h"

namespace zuvazoved::test {
namespace {

using testing::IsEmpty;

class EveryScreen : public testing::TestWithParam<ScreenState> {};

TEST_P(EveryScreen, ReadsWellAndOffersAWayOn) {
    GameOnStage world;
    PrepareScreenState(world, GetParam());
    EXPECT_THAT(world.log.errors, IsEmpty());
    EXPECT_THAT(world.driver.OverflowingTexts(), IsEmpty());
    std::vector<std::string> truncated = world.driver.TruncatedTexts();
    if (!GetParam().cutToFit.empty()) {
        std::erase_if(truncated, [](const std::string& text) {
            return text.find(fmt::format("/{}: ", GetParam().cutToFit)) != std::string::npos;
        });
    }
    EXPECT_THAT(truncated, IsEmpty());
    EXPECT_THAT(world.driver.BadlyWrappedTexts(), IsEmpty());
    for (const std::string& text : world.driver.VisibleTexts()) {
        EXPECT_EQ(world.driver.MissingGlyphs(text), "") << text;
    }
    // About 7 mm on a phone, the least that both phone platforms ask of a tap target.
    constexpr float FingerTip = 110;
    EXPECT_THAT(world.driver.SmallControls(FingerTip), IsEmpty());
    if (!GetParam().waitsWithoutControls) {
        EXPECT_THAT(world.driver.TappableControls(), testing::Not(IsEmpty()));
    } else {
        EXPECT_THAT(world.driver.TappableControls(), IsEmpty()) << "nothing gets past a screen that waits";
    }
}

INSTANTIATE_TEST_SUITE_P(States, EveryScreen, testing::ValuesIn(ScreenStates().begin(), ScreenStates().end()),
                         [](const testing::TestParamInfo<ScreenState>& state) {
                             return std::string(state.param.name);
                         });

}  // namespace
}  // namespace zuvazoved::test
