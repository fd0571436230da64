/*
 * Converts a week's floors to and from a flat JSON object, in which the two modes' `Floors` are
 * spread over separate keys beside the week key.
 */
#include "platform/weekly_sync_state.h"

#include "base/json.h"

namespace zuvazoved::platform {

// The keys, in the order in which the file holds them.
WeeklySyncState WeeklySyncState::Parse(std::string_view text) {
    // These keys must match those in `Print`. Renaming one on one side only would cut the link to
    // that value in files already saved.
    const JsonObject file = JsonObject::Parse(text);
    WeeklySyncState state;
    file.ReadInto("weekKey", state.weekKey);
    file.ReadInto("normalBestFloor", state.normal.best);
    file.ReadInto("hardcoreBestFloor", state.hardcore.best);
    file.ReadInto("normalPendingFloor", state.normal.pending);
    file.ReadInto("hardcorePendingFloor", state.hardcore.pending);
    file.ReadInto("normalSubmittedFloor", state.normal.submitted);
    file.ReadInto("hardcoreSubmittedFloor", state.hardcore.submitted);
    return state;
}

std::string WeeklySyncState::Print() const {
    JsonObject file;
    // The nested structs are flattened by hand, so a new field needs a line here and one in
    // `Parse`.
    file.Set("weekKey", weekKey);
    file.Set("normalBestFloor", normal.best);
    file.Set("hardcoreBestFloor", hardcore.best);
    file.Set("normalPendingFloor", normal.pending);
    file.Set("hardcorePendingFloor", hardcore.pending);
    file.Set("normalSubmittedFloor", normal.submitted);
    file.Set("hardcoreSubmittedFloor", hardcore.submitted);
    return file.Print();
}

}  // namespace zuvazoved::platform
