#pragma once

#include "ui/page_context.h"

namespace zuvazoved::ui {

/// The settlement of a normal run, with the offer to double its talent points once.
bool TryBuildReincarnateResultPageFromPrefab(PageContext& context);

}  // namespace zuvazoved::ui
