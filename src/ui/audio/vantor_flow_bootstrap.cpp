/*
 * Writes one log line on activation and changes no state.
 */
#include "ui/audio/vantor_flow_bootstrap.h"

#include "base/log.h"

namespace zuvazoved::ui {

void VantorFlowBootstrap::Activate() const {
    LogInfo("[ZuvazoVed] VantorFlowBootstrap imported.");
}

}  // namespace zuvazoved::ui
