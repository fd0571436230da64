/*
 * Draws the talents that a round offers and keeps the pity counter that favours rare ones.
 * GetCurrentTalentOptions stores a set in the run under a round key, and only when the key changes
 * or the set is empty does it call BuildWeightedTalentCandidates. That function filters the pool
 * and draws without repeats, using weights made of rarity, growth and pity. After a pick,
 * UpdatePermanentTalentPityAfterSelection moves the counter, which FindPityTarget reads at the
 * next draw.
 */
#include "core/talent_rolls.h"

#include <algorithm>

#include "base/saturating.h"
#include "core/promotion.h"
#include "core/save/meta_save.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

constexpr TalentPassiveId ExtraStartupRoundPassive = "reincarnation_admin";
constexpr std::string_view ExtraStartupRoundTalentName = "轮回管理员";
constexpr int MythicPityBaseThreshold = 15;
constexpr int MythicPityMinimumThreshold = 5;

// A pick on floor 10 has the key 1010, and a startup round after two picks has the key 2. Because
// the startup key grows with the selection, each pick outdates the stored set.
int GetRoundKey(const Game& game) {
    const RunState& run = game.run;
    if (run.floorTalentPickActive) {
        return FloorTalentRoundKeyBase + std::max(0, run.floorTalentPickFloor);
    }
    return Count(game.character.selectedTalents);
}

bool IsEligible(const Game& game, const TalentOption& talent) {
    return !IsTalentAlreadySelected(game, talent.Name) && IsTalentAllowedForCurrentClass(game, talent);
}

// Pity goes to the higher of the two tiers that still has an eligible talent, and to none if both
// are used up. Reaching the threshold is enough: with a threshold of 15, a counter of 15 triggers
// it.
TalentRarity FindPityTarget(const Game& game, const std::vector<TalentOption>& eligible) {
    if (game.meta.metaTalentPityCounter < GetMythicPityThreshold(game)) {
        return {};
    }
    for (const TalentRarity rarity : {TalentRarity("神级"), TalentRarity("传说")}) {
        if (FindBy(eligible, &TalentOption::Rarity, rarity)) {
            return rarity;
        }
    }
    return {};
}

}  // namespace

int GetRequiredStartupTalentCount(const Game& game) {
    // Depends on the present selection, so undoing the talent with this passive lowers the
    // requirement again.
    return HasSelectedTalentPassive(game, ExtraStartupRoundPassive) ? MinimumStartupTalentCount + 1
                                                                    : MinimumStartupTalentCount;
}

int GetTalentCandidateCount(const Game& game) {
    const bool extra = HasSelectedTalentPassive(game, ExtraStartupRoundPassive) ||
                       IsTalentAlreadySelected(game, ExtraStartupRoundTalentName);
    return extra ? 4 : 3;
}

const std::vector<TalentOption>& GetCurrentTalentOptions(Game& game) {
    RunState& run = game.run;
    const int roundKey = GetRoundKey(game);
    // An empty set counts as not drawn and is built anew on each call. The returned reference
    // points into the run, so ClearTalentCandidates empties what the caller holds.
    if (roundKey == run.currentTalentCandidateRound && !run.currentTalentCandidates.empty()) {
        return run.currentTalentCandidates;
    }
    run.currentTalentCandidateRound = roundKey;
    run.currentTalentCandidates.clear();

    // A floor pick uses the normal pool even if no talent is selected.
    const bool firstStartupRound = !run.floorTalentPickActive && game.character.selectedTalents.empty();
    run.currentTalentCandidates =
        firstStartupRound ? BuildWeightedTalentCandidates(game, HiddenTalents(), StartupHiddenTalentCandidateCount)
                          : BuildWeightedTalentCandidates(game, NormalTalentPool(), GetTalentCandidateCount(game));
    return run.currentTalentCandidates;
}

std::vector<TalentOption> BuildWeightedTalentCandidates(Game& game, const std::vector<TalentOption>& source,
                                                        int count) {
    std::vector<TalentOption> eligible;
    std::ranges::copy_if(source, std::back_inserter(eligible),
                         [&](const TalentOption& talent) { return IsEligible(game, talent); });
    // Fixed once for the whole set. If the last talent of the target tier is drawn first, the
    // bonus does not move on to the other tier.
    const TalentRarity pityTarget = FindPityTarget(game, eligible);

    std::vector<TalentOption> drawn;
    while (!eligible.empty() && Count(drawn) < count) {
        // The total is summed again for every draw, since the talent drawn before has left the
        // list.
        int total = 0;
        for (const TalentOption& talent : eligible) {
            Increase(total, GetTalentRollWeight(game, talent.Rarity, pityTarget));
        }
        // The roll lands in one talent's share of the total. With weights 30, 22 and 12, a roll of
        // 52 picks the second, because 30 + 22 reaches it, and a roll of 53 picks the third.
        const int roll = game.random.Range(1, SaturatingAdd(total, 1));
        int sum = 0;
        auto chosen = eligible.begin();
        for (; chosen != eligible.end(); ++chosen) {
            Increase(sum, GetTalentRollWeight(game, chosen->Rarity, pityTarget));
            if (sum >= roll) {
                break;
            }
        }
        // Falls back to the last talent if no sum reaches the roll; dereferencing the end iterator
        // would be undefined.
        if (chosen == eligible.end()) {
            chosen = std::prev(eligible.end());
        }
        drawn.push_back(*chosen);
        // Erased only after the copy above, because erasing invalidates `chosen`.
        eligible.erase(chosen);
    }
    return drawn;
}

bool IsTalentAlreadySelected(const Game& game, std::string_view name) {
    return FindBy(game.character.selectedTalents, &TalentOption::Name, name) != nullptr;
}

bool IsTalentAllowedForCurrentClass(const Game& game, const TalentOption& talent) {
    // Until a class is chosen, talents of every class are allowed.
    if (!talent.ClassReq || !game.character.HasClass()) {
        return true;
    }
    return talent.ClassReq == GetCurrentPlayerClassId(game) || talent.ClassReq == GetCurrentTalentBaseClassId(game);
}

int GetMythicPityThreshold(const Game& game) {
    if (game.shell.currentRunHardcoreMode) {
        return MythicPityBaseThreshold;
    }
    // Growth lowers the threshold one for one down to a floor: level 4 gives 11, and level 12
    // gives 5 rather than 3. Hardcore runs ignore growth and stay at 15.
    return std::max(MythicPityMinimumThreshold, MythicPityBaseThreshold - GetStoredGrowthLevel(game, "g_pity"));
}

int GetTalentRollWeight(const Game& game, TalentRarity rarity, TalentRarity pityTargetRarity) {
    const int growth = GetEffectiveGrowthLevel(game, "g_mythic_w");
    // The first test keeps a talent without a rarity from matching an empty target and collecting
    // the bonus.
    const int pity = rarity && rarity == pityTargetRarity ? TalentPityWeightBonus : 0;
    // By rarity, lowest first: the base weight, and the growth levels that add to it.
    const int perLevel[] = {0, growth / 2, growth, SaturatingMultiply(2, growth), SaturatingMultiply(3, growth), 0};
    // Both tables are read with the same rarity index and must keep the same length and order. At
    // growth 4, index 4 weighs 6 + 12 = 18, or 68 with pity; index 1 gains only 2, as its growth
    // is halved and rounded down.
    constexpr int Base[] = {30, 30, 22, 12, 6, 1};
    constexpr int OtherRarityWeight = 10;
    if (!rarity) {
        return SaturatingAdd(OtherRarityWeight, pity);
    }
    return SaturatingSum({Base[rarity.Index()], perLevel[rarity.Index()], pity});
}

bool HasEligibleUnselectedMythicTalent(const Game& game) {
    return std::ranges::any_of(NormalTalentPool(), [&](const TalentOption& talent) {
        return talent.Rarity == "神级" && IsEligible(game, talent);
    });
}

void UpdatePermanentTalentPityAfterSelection(Game& game, const TalentOption& talent) {
    int& counter = game.meta.metaTalentPityCounter;
    // This rarity neither advances nor resets the counter, so there is nothing to save.
    if (talent.Rarity == "超神级") {
        return;
    }
    // The second tier resets the counter only when no eligible talent of the first is left, which
    // is also when FindPityTarget starts aiming at it.
    if (talent.Rarity == "神级" || (talent.Rarity == "传说" && !HasEligibleUnselectedMythicTalent(game))) {
        counter = 0;
    } else {
        Increase(counter);
    }
    SaveMetaProgress(game);
}

bool ShouldPickFloorTalent(const Game& game, int floor) {
    return floor >= 5 && floor % 5 == 0 && game.character.HasClass() && !game.run.talentPickedFloors.contains(floor);
}

bool CanUseStartupExtraTalentPick(const Game& game) {
    // With the usual three rounds this allows exactly three talents. With the extra-round passive
    // the requirement is four, above the upper limit, so such a run never gets this pick.
    const int selected = Count(game.character.selectedTalents);
    return !game.character.HasClass() && selected >= GetRequiredStartupTalentCount(game) &&
           selected <= MinimumStartupTalentCount && !game.run.startupExtraTalentPickUsed &&
           !game.run.startupExtraTalentPickActive;
}

bool TryAddFirstUnusedStartupTalent(Game& game, const std::vector<TalentOption>& source,
                                    std::set<std::string_view>& used) {
    // Takes the first match in source order, without a roll, so the same selection is always
    // topped up the same way.
    for (const TalentOption& talent : source) {
        if (!used.contains(talent.Name) && IsTalentAllowedForCurrentClass(game, talent)) {
            game.character.selectedTalents.push_back(talent);
            used.emplace(talent.Name);
            return true;
        }
    }
    return false;
}

TalentOption PickReplacementNormalTalent(Game& game, const std::set<std::string_view>& used) {
    std::vector<const TalentOption*> eligible;
    for (const TalentOption& talent : NormalTalentPool()) {
        if (!used.contains(talent.Name) && IsTalentAllowedForCurrentClass(game, talent)) {
            eligible.push_back(&talent);
        }
    }
    // The fallback ignores both `used` and the class, and it needs a normal pool that is not
    // empty.
    return eligible.empty() ? NormalTalentPool().front() : *game.random.Pick(eligible);
}

}  // namespace zuvazoved
