#pragma once

#include <vector>

#include "content/talents.h"

namespace zuvazoved {

/// The run's talents in pick order. A hit asks about dozens of passives, so each is found without a search.
class SelectedTalents {
public:
    /// The first talent that carries the passive, or null.
    const TalentOption* FindByPassive(TalentPassiveId passiveId) const {
        const int position = passiveId ? firstPositions[passiveId] : 0;
        return position > 0 ? &talents[position - 1] : nullptr;
    }

    void push_back(const TalentOption& talent);
    void pop_back();
    void clear() { *this = {}; }

    bool empty() const { return talents.empty(); }
    std::size_t size() const { return talents.size(); }
    const TalentOption& operator[](std::size_t index) const { return talents[index]; }
    const TalentOption& back() const { return talents.back(); }
    auto begin() const { return talents.begin(); }
    auto end() const { return talents.end(); }

    bool operator==(const SelectedTalents&) const = default;

private:
    std::vector<TalentOption> talents;
    IdArray<TalentPassiveId, int> firstPositions;  ///< Counted from 1; 0 when no talent carries the passive.
};

}  // namespace zuvazoved
