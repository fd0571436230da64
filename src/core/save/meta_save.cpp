/*
 * Loads and saves the account's permanent progress as one JSON object. Loading parses the whole
 * text into a plain record, copies it into game.meta with negative counts raised to 0, and writes
 * the file again when a retired growth row was turned back into talent points. When a file can be
 * neither read nor moved aside, meta.fileIsUnread stays set and saving refuses, so the blank
 * progress in memory does not replace what is on disk. Loading therefore has to come before the
 * first save.
 */
#include "core/save/meta_save.h"

#include <algorithm>
#include <exception>
#include <optional>

#include <fmt/core.h>

#include "base/file_store.h"
#include "base/json.h"
#include "base/log.h"
#include "base/saturating.h"
#include "base/text.h"
#include "content/growth.h"
#include "core/growth.h"
#include "core/save/save_files.h"
#include "core/save/save_rows.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

constexpr std::string_view UnreadFileCause = "无法读取的进度文件已保留，未写入新进度。";

/// The file's record, where a missing key reads as 0. Reading it whole before anything is applied keeps a damaged file
/// from leaving half of it.
struct MetaProgressData {
    int bestFloor = 0;
    int bestClassIndex = 0;
    int totalRuns = 0;
    int talentPoints = 0;
    int talentPityCounter = 0;
    int hardcoreBestFloor = 0;
    int hardcoreBestClassIndex = 0;
    int hardcoreTotalRuns = 0;
    bool hardcoreEntered = false;
    // Rows of "id:level", kept as text until Apply looks the ids up.
    std::vector<std::string> growthLevels;
    std::vector<std::string> talentEnhanceLevels;
};

// Writes "id:level" rows in the order of the tree. A level above the entry's maximum is cut to it,
// so a stored 7 with a maximum of 5 goes out as 5. Entries at 0 are left out, which makes an
// absent row mean level 0.
std::vector<std::string> SerializeGrowthLevels(const Game& game) {
    std::vector<std::string> rows;
    for (const GrowthEntry& entry : GrowthTree()) {
        if (const int level = std::min(GetStoredGrowthLevel(game, entry.Id), entry.MaxLevel); level > 0) {
            rows.push_back(fmt::format("{}:{}", entry.Id, level));
        }
    }
    return rows;
}

// Walks the two talent lists and not the stored levels, so a level held under an id that neither
// list knows is not written. The level is not cut here; LoadTalentEnhanceLevels limits it on the
// way back.
std::vector<std::string> SerializeTalentEnhanceLevels(const Game& game) {
    std::vector<std::string> rows;
    for (const auto* list : {&HiddenTalents(), &NormalTalentPool()}) {
        for (const TalentOption& talent : *list) {
            if (const int level = GetStoredTalentEnhanceLevel(game, talent); level > 0) {
                rows.push_back(fmt::format("{}:{}", talent.Id, level));
            }
        }
    }
    return rows;
}

// The keys must stay the same as in Decode. Counts below 0 are written as 0, while the two class
// indexes go out unchanged, just as Apply takes them in unchanged.
JsonObject Encode(const Game& game) {
    const MetaProgress& meta = game.meta;
    JsonObject json;
    json.Set("bestFloor", std::max(0, meta.metaBestFloor));
    json.Set("bestClassIndex", meta.metaBestClassIndex);
    json.Set("totalRuns", std::max(0, meta.metaTotalRuns));
    json.Set("talentPoints", std::max(0, meta.metaTalentPoints));
    json.Set("talentPityCounter", std::max(0, meta.metaTalentPityCounter));
    json.Set("hardcoreBestFloor", std::max(0, meta.metaHardcoreBestFloor));
    json.Set("hardcoreBestClassIndex", meta.metaHardcoreBestClassIndex);
    json.Set("hardcoreTotalRuns", std::max(0, meta.metaHardcoreTotalRuns));
    json.Set("hardcoreEntered", meta.metaHasEnteredHardcoreMode);
    json.Set("growthLevels", SerializeGrowthLevels(game));
    json.Set("talentEnhanceLevels", SerializeTalentEnhanceLevels(game));
    return json;
}

// Fills only the local record and checks no ranges; Apply does that.
MetaProgressData Decode(const JsonObject& json) {
    MetaProgressData data;
    json.ReadInto("bestFloor", data.bestFloor);
    json.ReadInto("bestClassIndex", data.bestClassIndex);
    json.ReadInto("totalRuns", data.totalRuns);
    json.ReadInto("talentPoints", data.talentPoints);
    json.ReadInto("talentPityCounter", data.talentPityCounter);
    json.ReadInto("hardcoreBestFloor", data.hardcoreBestFloor);
    json.ReadInto("hardcoreBestClassIndex", data.hardcoreBestClassIndex);
    json.ReadInto("hardcoreTotalRuns", data.hardcoreTotalRuns);
    json.ReadInto("hardcoreEntered", data.hardcoreEntered);
    data.growthLevels = FindRows(json, "growthLevels").value_or(std::vector<std::string>());
    data.talentEnhanceLevels = FindRows(json, "talentEnhanceLevels").value_or(std::vector<std::string>());
    return data;
}

/// What the levels of the retired growth item had cost, level by level.
int LegacyGrowthRefund(int level) {
    int refund = 0;
    // Adds the price of each level from the first on: level 3 sums the costs with 0, 1 and 2
    // levels already bought. A level above the old maximum refunds no more than that maximum, and
    // 0 or less refunds nothing.
    for (int bought = 0; bought < std::min(level, LegacyMercenaryRosterGrowthMaxLevel); ++bought) {
        Increase(refund, GetGrowthCost(LegacyMercenaryRosterGrowthBaseCost, bought));
    }
    return refund;
}

/// False for every id but the retired one, whose levels turn back into talent points. `refunded` tells that the
/// file must be written again without the row.
bool RefundLegacyGrowthLevel(Game& game, std::string_view growthId, int level, bool& refunded) {
    if (growthId != LegacyMercenaryRosterGrowthId) {
        return false;
    }
    Increase(game.meta.metaTalentPoints, LegacyGrowthRefund(level));
    // A row at level 0 gives no points, so it does not ask for a rewrite by itself, and a true
    // from an earlier row is kept. The function still returns true for it, so the caller does not
    // look the retired id up in the tree.
    refunded |= level >= 1;
    return true;
}

/// True when a retired row was refunded.
bool LoadGrowthLevels(Game& game, const std::vector<std::string>& rows) {
    bool refunded = false;
    for (const std::string& row : rows) {
        const std::vector<std::string_view> parts = Split(row, ':');
        // Exactly two parts are needed: "id:3" passes, while "id", "a:b:3" and "id:x" yield no
        // level and are skipped without failing the load.
        const std::optional<int> level = parts.size() == 2 ? TryParseInt(parts[1]) : std::nullopt;
        // The order counts: the level is tested before it is dereferenced, and the last test also
        // does the refund.
        if (row.empty() || !level || RefundLegacyGrowthLevel(game, parts[0], *level, refunded)) {
            continue;
        }
        if (const GrowthEntry* entry = FindGrowthEntry(parts[0])) {
            // When an id appears twice, the later row wins.
            game.meta.metaGrowthLevels[entry->Id] = std::clamp(*level, 0, entry->MaxLevel);
        }
    }
    return refunded;
}

// The hidden talents are searched first, so they win if an id is in both lists.
const TalentOption* FindTalentEnhanceEntry(std::string_view id) {
    const TalentOption* talent = FindBy(HiddenTalents(), &TalentOption::Id, id);
    return talent ? talent : FindBy(NormalTalentPool(), &TalentOption::Id, id);
}

void LoadTalentEnhanceLevels(Game& game, const std::vector<std::string>& rows) {
    for (const std::string& row : rows) {
        // Splits at the last colon, so an id may hold colons itself: "a:b:2" is id "a:b" at level
        // 2. Rows with no colon, no id or no level are skipped.
        const std::size_t colon = row.rfind(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == row.size()) {
            continue;
        }
        const std::optional<int> level = TryParseInt(std::string_view(row).substr(colon + 1));
        const TalentOption* talent = level ? FindTalentEnhanceEntry(std::string_view(row).substr(0, colon)) : nullptr;
        if (talent) {
            game.meta.metaTalentEnhanceLevels[talent->Id] = std::clamp(*level, 0, MaxTalentEnhanceLevel);
        }
    }
}

/// True when the file holds a retired row that was refunded.
bool Apply(Game& game, const MetaProgressData& data) {
    // The two level maps are added to, not cleared, so the caller must have reset game.meta.
    MetaProgress& meta = game.meta;
    meta.metaBestFloor = std::max(0, data.bestFloor);
    meta.metaBestClassIndex = data.bestClassIndex;
    meta.metaTotalRuns = std::max(0, data.totalRuns);
    meta.metaTalentPoints = std::max(0, data.talentPoints);
    meta.metaTalentPityCounter = std::max(0, data.talentPityCounter);
    meta.metaHardcoreBestFloor = std::max(0, data.hardcoreBestFloor);
    meta.metaHardcoreBestClassIndex = data.hardcoreBestClassIndex;
    meta.metaHardcoreTotalRuns = std::max(0, data.hardcoreTotalRuns);
    meta.metaHasEnteredHardcoreMode = data.hardcoreEntered;
    LoadTalentEnhanceLevels(game, data.talentEnhanceLevels);
    // Has to come after metaTalentPoints is assigned, since a refund is added to it: 10 points in
    // the file and a refund of 30 make 40. The other order would lose the refund.
    return LoadGrowthLevels(game, data.growthLevels);
}

}  // namespace

void LoadMetaProgress(Game& game) {
    // Every early return below leaves this blank progress instead of what was in memory before.
    game.meta = MetaProgress{};
    const std::string name = GetMetaProgressFileName(game);
    bool metaProgressMigrationPending = false;
    const std::optional<std::string> text =
        ReadUnlessUnreadable(game, name, "[ZuvazoVed] Failed to load meta progress: ", game.meta.fileIsUnread);
    // The flag stays set here, which makes SaveMetaProgress refuse until game.meta is reset.
    if (game.meta.fileIsUnread) {
        return;
    }
    try {
        // An absent file or one without a record is no failure: the flag is clear, so a new file
        // may be written.
        if (!text || HoldsNoRecord(*text)) {
            return;
        }
        metaProgressMigrationPending = Apply(game, Decode(JsonObject::Parse(*text)));
    } catch (const std::exception& error) {
        LogWarning("[ZuvazoVed] Failed to load meta progress: {}", error.what());
        // Apply may have thrown halfway, so its part is dropped. The reset must come before the
        // flag is set, because it replaces the flag too.
        game.meta = MetaProgress{};
        // Once the file is moved, its name is free and saving may go on. If the move fails, the
        // flag protects the file.
        game.meta.fileIsUnread = !SetUnreadableFileAside(game, name, "meta progress");
        return;
    }
    // Points and rows share one file, so a failed write cannot pay twice: the next load starts
    // from the old points and refunds the same row again.
    if (metaProgressMigrationPending) {
        SaveMetaProgress(game);
    }
}

SaveOutcome SaveMetaProgress(Game& game) {
    if (game.meta.fileIsUnread) {
        LogWarning("[ZuvazoVed] Failed to save meta progress: {}", UnreadFileCause);
        return SaveOutcome::Failure(UnreadFileCause);
    }
    if (SaveOutcome refused = CheckAccountFilesWritable(game); !refused) {
        // The log line has its own opening, so the prefix is cut off. The text must be at least as
        // long as the prefix, or substr throws.
        LogWarning("[ZuvazoVed] Failed to save meta progress: {}",
                   refused.failureText.substr(SaveFailurePrefix.size()));
        return refused;
    }
    try {
        game.files.Write(GetMetaProgressFileName(game), Encode(game).Print());
    } catch (const std::exception& error) {
        LogWarning("[ZuvazoVed] Failed to save meta progress: {}", error.what());
        return SaveOutcome::Failure(error.what());
    }
    return {};
}

}  // namespace zuvazoved
