/*
 * One read-only set, built on the first call and shared by later ones.
 */
#include "ui/panels/panel_templates.h"

namespace zuvazoved::ui {

const PanelTemplates& DefaultPanelTemplates() {
    static const PanelTemplates templates;
    return templates;
}

}  // namespace zuvazoved::ui
