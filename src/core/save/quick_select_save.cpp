#include "core/save/quick_select_save.h"

#include <algorithm>
#include <exception>

#include "base/file_store.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "core/save/save_files.h"
#include "core/save/save_rows.h"

namespace zuvazoved {

void LoadQuickSelectSettings(Game& game) {
    QuickSelectState loaded;
    try {
        const std::optional<std::string> text = game.files.Read(QuickSelectSettingsFileName);
        // A text that is no object at all holds no settings, and is a first start like a missing file.
        if (text && Trim(*text).starts_with('{')) {
            const JsonObject json = JsonObject::Parse(*text);
            const std::string none;
            loaded.quickEquipPreference = NormalizeQuickPreference<QuickEquipPreference>(
                json.Find<std::string>("equipPreference").value_or(none));
            loaded.quickShopPreference =
                NormalizeQuickPreference<QuickShopPreference>(json.Find<std::string>("shopPreference").value_or(none));
            loaded.quickMercenaryPreference = NormalizeQuickPreference<QuickMercenaryPreference>(
                json.Find<std::string>("mercenaryPreference").value_or(none));
            const auto rows = json.Find<std::vector<std::string>>("eventChoices").value_or(std::vector<std::string>());
            for (const auto& [eventId, index] : DeserializeIntDictionary(rows)) {
                loaded.quickEventChoiceIndices[eventId] = std::max(0, index);
            }
        }
    } catch (const std::exception& error) {
        LogWarning("[ZuvazoVed] Failed to load quick select settings: {}", error.what());
        loaded = QuickSelectState{};
    }
    game.quickSelect = std::move(loaded);
}

void SaveQuickSelectSettings(Game& game) {
    const QuickSelectState& quick = game.quickSelect;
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
