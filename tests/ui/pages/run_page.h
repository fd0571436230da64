#pragma once

#include <gtest/gtest.h>

#include "support/ui/page_harness.h"
#include "ui/pages/title_menu.h"

namespace zuvazoved::test {

/// A page of the run on its own stage, with the title screen put away as the game does once play has begun.
struct RunPage : testing::Test, PageHarness {
    RunPage() { ui::SetMainMenuTemplateVisible(pageRootTemplateRoot, false); }
};

}  // namespace zuvazoved::test
