/*
 * Keeps the quick-select preferences and the remembered event choices in a JSON file of one fixed
 * name. Loading replaces game.quickSelect as a whole, and saving writes it back as a whole. A file
 * that can be neither read nor moved aside sets fileIsUnread, which blocks saving until the
 * settings are loaded again.
 */
#include "core/save/quick_select_save.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "base/file_store.h"
#include "base/json.h"
#include "base/log.h"
#include "core/save/save_files.h"
#include "core/save/save_rows.h"

namespace zuvazoved {
namespace {

constexpr std::string_view UnreadFileCause = "the unreadable settings file is kept and not written over";

QuickSelectState Decode(const JsonObject& json) {
    QuickSelectState loaded;
    // A missing key is passed on as empty text, so NormalizeQuickPreference picks the value for it
    // as for other text.
    const std::string none;
    loaded.quickEquipPreference =
        NormalizeQuickPreference<QuickEquipPreference>(json.Find<std::string>("equipPreference").value_or(none));
    loaded.quickShopPreference =
        NormalizeQuickPreference<QuickShopPreference>(json.Find<std::string>("shopPreference").value_or(none));
    loaded.quickMercenaryPreference = NormalizeQuickPreference<QuickMercenaryPreference>(
        json.Find<std::string>("mercenaryPreference").value_or(none));
    const auto rows = FindRows(json, "eventChoices").value_or(std::vector<std::string>());
    for (const auto& [eventId, index] : DeserializeIntDictionary(rows)) {
        // A negative index is raised to 0, so -1 selects the first choice.
        loaded.quickEventChoiceIndices[eventId] = std::max(0, index);
    }
    return loaded;
}

}  // namespace

void LoadQuickSelectSettings(Game& game) {
    game.quickSelect = QuickSelectState{};
    const std::string name(QuickSelectSettingsFileName);
    const std::optional<std::string> text = ReadUnlessUnreadable(
        game, name, "[ZuvazoVed] Failed to load quick select settings: ", game.quickSelect.fileIsUnread);
    if (game.quickSelect.fileIsUnread) {
        return;
    }
    try {
        if (text && !HoldsNoRecord(*text)) {
            // Decode builds a separate value, so an exception midway leaves the defaults set above
            // and not half of the file.
            game.quickSelect = Decode(JsonObject::Parse(*text));
        }
    } catch (const std::exception& error) {
        // Set aside, since the next change of a setting writes the file anew.
        LogWarning("[ZuvazoVed] Failed to load quick select settings: {}", error.what());
        // True only when the move failed. The file then still has its name, and
        // SaveQuickSelectSettings must not write over it; after a successful move the defaults may
        // be saved.
        game.quickSelect.fileIsUnread = !SetUnreadableFileAside(game, name, "quick select settings");
    }
}

void SaveQuickSelectSettings(Game& game) {
    const QuickSelectState& quick = game.quickSelect;
    if (quick.fileIsUnread) {
        LogWarning("[ZuvazoVed] Failed to save quick select settings: {}", UnreadFileCause);
        return;
    }
    JsonObject json;
    json.Set("equipPreference", quick.quickEquipPreference.Text());
    json.Set("shopPreference", quick.quickShopPreference.Text());
    json.Set("mercenaryPreference", quick.quickMercenaryPreference.Text());
    json.Set("eventChoices", SerializeIntDictionary(quick.quickEventChoiceIndices));
    try {
        game.files.Write(QuickSelectSettingsFileName, json.Print());
    } catch (const std::exception& error) {
        LogWarning("[ZuvazoVed] Failed to save quick select settings: {}", error.what());
    }
}

}  // namespace zuvazoved
