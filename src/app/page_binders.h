#pragma once

#include <string>
#include <string_view>

#include "state/shell_state.h"
#include "ui/page_context.h"

namespace zuvazoved::app {

struct PageBinderEntry {
    ScreenPage page;
    ui::PageBinder binder;
};

/// Null for a page that has none.
ui::PageBinder FindPageBinder(ScreenPage page);

/// The enumeration's own name: "MainCity"; a value outside it, its number.
std::string ScreenPageName(ScreenPage page);

}  // namespace zuvazoved::app
