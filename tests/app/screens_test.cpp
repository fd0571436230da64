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
    EXPECT_THAT(world.driver.TruncatedTexts(), IsEmpty());
    for (const std::string& text : world.driver.VisibleTexts()) {
        EXPECT_EQ(world.driver.MissingGlyphs(text), "") << text;
    }
    EXPECT_THAT(world.driver.TappableControls(), testing::Not(IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(States, EveryScreen, testing::ValuesIn(ScreenStates().begin(), ScreenStates().end()),
                         [](const testing::TestParamInfo<ScreenState>& state) {
                             return std::string(state.param.name);
                         });

}  // namespace
}  // namespace zuvazoved::test
