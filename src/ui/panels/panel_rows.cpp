#include "ui/panels/panel_rows.h"

#include <ranges>
#include <string>

#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

void DestroyNumberedDescendants(engine::Element& content, std::string_view prefix) {
    // Matches come parents first, so destroying from the back never touches an element that is already gone.
    for (engine::Element* row : FindDescendantsByName(&content, prefix) | std::views::reverse) {
        row->Destroy();
    }
}

void PlaceNumberedRow(engine::Element& row, std::string_view prefix, int index) {
    row.name = std::string(prefix) + std::to_string(index);
    row.SetSiblingIndex(index);
}

}  // namespace zuvazoved::ui
