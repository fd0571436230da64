#include "ui/panels/panel_rows.h"

#include <algorithm>
#include <string>

#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

void DestroyNumberedDescendants(engine::Element& content, std::string_view prefix) {
    // Matches come parents first, so destroying from the back never touches an element that is already gone.
    const std::vector<engine::Element*> rows = FindDescendantsByName(&content, prefix);
    std::for_each(rows.rbegin(), rows.rend(), [](engine::Element* row) { row->Destroy(); });
}

void PlaceNumberedRow(engine::Element& row, std::string_view prefix, int index) {
    row.name = std::string(prefix) + std::to_string(index);
    row.SetSiblingIndex(index);
}

}  // namespace zuvazoved::ui
