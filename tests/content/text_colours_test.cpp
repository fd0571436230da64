// The colour of every highlighted value in the descriptions follows the kind of value: docs/text_colours.md.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>

#include <gmock/gmock.h>

#include "content/skill_trees.h"
#include "content/talents.h"
#include "support/content/tables.h"

namespace zuvazoved::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

enum class Kind {
    Attack,
    Chance,
    Turns,
    Hp,
    Speed,
    Defence,
    Energy,
    Count,
    AllStats,
    Loot,
    ClassTag,
    Drawback,
    Status,  ///< a named effect: a status on an enemy, 狂怒, or a buff that a card names (加速, 全属性提升)
    Guard,
    Target
};

/// Talents and the skill tree share the table; the skill tree gives counts and named effects a colour of their own.
struct KindColours {
    Kind kind;
    std::string_view talents;  ///< Empty where talents never highlight the kind.
    std::string_view skillTree;
};

constexpr std::string_view Red = "#E6563D", Green = "#54D35E", Blue = "#599CF0", Gold = "#D8A540",
                           ClassPurple = "#B985F5", Orange = "#FFA500", EffectViolet = "#AD6FF6";

constexpr KindColours Convention[] = {
    {Kind::Attack, Red, Red},          {Kind::Chance, Red, Red},          {Kind::Turns, Red, EffectViolet},
    {Kind::Hp, Green, Green},          {Kind::Speed, Green, Green},       {Kind::Defence, Blue, Blue},
    {Kind::Energy, Blue, Blue},        {Kind::Count, Gold, EffectViolet}, {Kind::AllStats, Gold, Gold},
    {Kind::Loot, Gold, Gold},          {Kind::ClassTag, ClassPurple, ""}, {Kind::Drawback, Orange, Orange},
    {Kind::Status, Red, EffectViolet}, {Kind::Guard, Blue, EffectViolet}, {Kind::Target, "", EffectViolet},
};

struct KeyWord {
    std::string_view word;
    Kind kind;
};

/// Words that name the kind wherever they stand in a highlight.
constexpr KeyWord EffectWords[] = {
    {"专属", Kind::ClassTag},  {"献祭", Kind::Drawback},     {"归零", Kind::Drawback},     {"每次+", Kind::Drawback},
    {"灼烧", Kind::Status},    {"中毒", Kind::Status},       {"破甲", Kind::Status},       {"标记", Kind::Status},
    {"眩晕", Kind::Status},    {"减速", Kind::Status},       {"减益", Kind::Status},       {"狂怒", Kind::Status},
    {"加速", Kind::Status},    {"全属性提升", Kind::Status}, {"不进入冷却", Kind::Status}, {"闪避", Kind::Guard},
    {"免疫控制", Kind::Guard}, {"坚韧", Kind::Guard},        {"嘲讽", Kind::Guard},        {"全体敌人", Kind::Target},
    {"亡灵", Kind::Target},    {"恶魔", Kind::Target},
};

/// Words that name the kind of a value inside the highlight or, for a bare number, in front of it. Where two end
/// at the same place, the longer one speaks.
constexpr KeyWord ValueWords[] = {
    {"金币", Kind::Loot},
    {"掉落", Kind::Loot},
    {"品质", Kind::Loot},
    {"商店", Kind::Loot},
    {"经验", Kind::Loot},
    {"词条", Kind::Loot},
    {"价格", Kind::Loot},
    {"道具", Kind::Loot},
    {"全属性", Kind::AllStats},
    {"天赋效果", Kind::AllStats},
    {"敌人受到的伤害", Kind::Attack},
    {"目标受到的伤害", Kind::Attack},
    {"受到伤害", Kind::Defence},
    {"受到的伤害", Kind::Defence},
    {"受到的所有伤害", Kind::Defence},
    {"受到Boss的伤害", Kind::Defence},
    {"防御", Kind::Defence},
    {"护盾", Kind::Defence},
    {"闪避", Kind::Defence},
    {"免疫", Kind::Defence},
    {"无视全部防御", Kind::Attack},
    {"能量", Kind::Energy},
    {"能量回复", Kind::Energy},
    {"能量上限", Kind::Energy},
    {"消耗", Kind::Energy},
    {"技能点", Kind::Energy},
    {"攻击技能", Kind::Energy},
    {"速度", Kind::Speed},
    {"生命", Kind::Hp},
    {"治疗", Kind::Hp},
    {"HP", Kind::Hp},
    {"回复", Kind::Hp},
    {"回合", Kind::Turns},
    {"冷却", Kind::Turns},
    {"至多", Kind::Count},
    {"限", Kind::Count},
    {"叠加", Kind::Count},
    {"候选", Kind::Count},
    {"攻击", Kind::Attack},
    {"伤害", Kind::Attack},
    {"暴击", Kind::Attack},
    {"法强", Kind::Attack},
    {"普攻", Kind::Attack},
    {"处决", Kind::Attack},
    {"反击", Kind::Attack},
    {"行动", Kind::Attack},
    {"追击", Kind::Attack},
    {"反弹", Kind::Attack},
    {"法术", Kind::Attack},
};

/// The key word of `table` that ends last in `text`.
std::optional<Kind> LastKeyWord(std::string_view text, std::span<const KeyWord> table) {
    std::optional<Kind> kind;
    std::pair<size_t, size_t> best{0, 0};  // end, length
    for (const KeyWord& key : table) {
        for (size_t at = text.find(key.word); at != std::string_view::npos; at = text.find(key.word, at + 1)) {
            const std::pair<size_t, size_t> place{at + key.word.size(), key.word.size()};
            if (!kind || place > best) {
                best = place;
                kind = key.kind;
            }
        }
    }
    return kind;
}

std::optional<Kind> FirstEffectWord(std::string_view text) {
    for (const KeyWord& key : EffectWords) {
        if (text.find(key.word) != std::string_view::npos) {
            return key.kind;
        }
    }
    return std::nullopt;
}

bool EndsWithANumberOf(std::string_view text, std::initializer_list<std::string_view> units) {
    for (const std::string_view unit : units) {
        if (text.ends_with(unit)) {
            std::string_view number = text.substr(0, text.size() - unit.size());
            while (number.ends_with(' ')) {
                number.remove_suffix(1);
            }
            return !number.empty() && number.back() >= '0' && number.back() <= '9';
        }
    }
    return false;
}

std::string_view AfterThe(std::string_view text) {
    return text.starts_with("的") ? text.substr(std::string_view("的").size()) : text;
}

/// A highlight: its text, what stands before it in its clause and in the whole text, and what follows it in its
/// clause, without other tags.
struct Highlight {
    std::string colour;
    std::string value;
    std::string before;
    std::string earlier;
    std::string after;
};

std::optional<Kind> Classify(const Highlight& tag) {
    if (const auto kind = FirstEffectWord(tag.value)) {
        return kind;
    }
    if (EndsWithANumberOf(tag.value, {"次", "层", "个", "名", "轮", "段"})) {
        return Kind::Count;
    }
    if (EndsWithANumberOf(tag.value, {"回合"})) {
        return Kind::Turns;
    }
    if (tag.before.ends_with("献祭")) {
        return Kind::Drawback;
    }
    // "造成 X 伤害", "X 的护盾", "X 生命值": the unit that follows names the value.
    for (const auto& [unit, kind] : {std::pair{"伤害", Kind::Attack}, {"护盾", Kind::Defence}, {"生命", Kind::Hp}}) {
        if (AfterThe(tag.after).starts_with(unit)) {
            return kind;
        }
    }
    if (const auto kind = LastKeyWord(tag.value, ValueWords)) {
        return kind;
    }
    if (AfterThe(tag.after).starts_with("概率")) {
        return Kind::Chance;
    }
    const auto kind = LastKeyWord(tag.before, ValueWords);
    // A loss of one's own defence is the price of a talent, not a gain.
    if (kind == Kind::Defence && tag.value.starts_with('-') && tag.before.ends_with("防御")) {
        return Kind::Drawback;
    }
    // "能量回复+8，每50点速度再+3": a clause without a key word goes on with the one before.
    return kind ? kind : LastKeyWord(tag.earlier, ValueWords);
}

constexpr std::string_view ClauseBreaks[] = {"，", "。", "、", "（"};

std::string_view LastClause(std::string_view text) {
    size_t start = 0;
    for (const std::string_view mark : ClauseBreaks) {
        if (const size_t at = text.rfind(mark); at != std::string_view::npos) {
            start = std::max(start, at + mark.size());
        }
    }
    return text.substr(start);
}

std::string_view FirstClause(std::string_view text) {
    size_t end = text.size();
    for (const std::string_view mark : ClauseBreaks) {
        end = std::min(end, text.find(mark));
    }
    return text.substr(0, end);
}

std::string WithoutSpaces(std::string_view text) {
    std::string kept(text);
    std::erase(kept, ' ');
    return kept;
}

std::vector<Highlight> Highlights(std::string_view description) {
    static constexpr std::string_view Open = "<color=", Close = "</color>";
    struct Span {
        std::string_view colour, value;
        size_t start, end;
    };
    std::vector<Span> spans;
    std::vector<std::string> outsides{""};  // the text between the highlights
    size_t at = 0;
    for (size_t open = description.find(Open); open != std::string_view::npos; open = description.find(Open, at)) {
        const size_t colourEnd = description.find('>', open);
        const size_t close = description.find(Close, colourEnd);
        outsides.back() += description.substr(at, open - at);
        spans.push_back({description.substr(open + Open.size(), colourEnd - open - Open.size()),
                         description.substr(colourEnd + 1, close - colourEnd - 1), open, close});
        at = close + Close.size();
        outsides.emplace_back();
    }
    outsides.back() += description.substr(at);
    std::vector<Highlight> highlights;
    std::string before;
    for (size_t i = 0; i < spans.size(); ++i) {
        before += outsides[i];
        std::string after = outsides[i + 1];
        for (size_t j = i + 1; j < spans.size() && FirstClause(after).size() == after.size(); ++j) {
            after += spans[j].value;
            after += outsides[j + 1];
        }
        highlights.push_back({.colour = std::string(spans[i].colour),
                              .value = WithoutSpaces(spans[i].value),
                              .before = WithoutSpaces(LastClause(before)),
                              .earlier = WithoutSpaces(before),
                              .after = WithoutSpaces(FirstClause(after))});
    }
    return highlights;
}

enum class Family { Talents, SkillTree };

struct Text {
    std::string key;
    Family family;
    std::string description;
};

/// The texts that the convention was read from. They stay word for word, even where they are the minority.
constexpr std::string_view ReferenceKeys[] = {"t_hp_up", "t_tough_body", "t_multi_hit", "t_meteor_spam", "射击",
                                              "连射",    "圣光弹",       "治疗术",      "疾步",          "孤注一掷"};

bool IsReference(const Text& text) {
    return std::ranges::find(ReferenceKeys, text.key) != std::end(ReferenceKeys);
}

std::vector<Text> CatalogueTexts() {
    std::vector<Text> texts;
    for (const TalentOption& talent : NormalTalentPool()) {
        texts.push_back({std::string(talent.Id), Family::Talents, std::string(talent.Description)});
    }
    for (const auto* cards :
         {&WarriorActiveSkills(), &MageActiveSkills(), &RangerActiveSkills(), &PriestActiveSkills()}) {
        for (const SkillEntry& card : *cards) {
            texts.push_back({std::string(card.Name.Text()), Family::SkillTree, std::string(card.Description)});
        }
    }
    for (const auto* passives : {&WarriorPassiveSkills(), &MagePassiveSkills(), &RangerPassiveSkills(),
                                 &PriestPassiveSkills(), &AssassinPassiveSkills()}) {
        for (const PassiveSkillEntry& passive : *passives) {
            texts.push_back({std::string(passive.Name.Text()), Family::SkillTree, std::string(passive.Description)});
        }
    }
    return texts;
}

std::vector<Text> ReferenceTexts() {
    std::vector<Text> texts;
    for (const TalentOption& talent : Concatenated(HiddenTalents(), AdvancedTalents(), UtilityTalents())) {
        texts.push_back({std::string(talent.Id), Family::Talents, std::string(talent.Description)});
    }
    for (const Text& text : CatalogueTexts()) {
        if (IsReference(text)) {
            texts.push_back(text);
        }
    }
    return texts;
}

/// The texts written here to the convention: every catalogue text but the reference texts.
std::vector<Text> WrittenTexts() {
    std::vector<Text> texts = CatalogueTexts();
    std::erase_if(texts, IsReference);
    return texts;
}

std::string_view ColourOf(Kind kind, Family family) {
    const auto* row = std::ranges::find(Convention, kind, &KindColours::kind);
    return family == Family::Talents ? row->talents : row->skillTree;
}

/// "key: value in colour" for every highlight off the convention; unclassified ones count unless `known` only.
std::vector<std::string> Deviations(const std::vector<Text>& texts, bool knownKindsOnly) {
    std::vector<std::string> deviations;
    for (const Text& text : texts) {
        for (const Highlight& tag : Highlights(text.description)) {
            const std::optional<Kind> kind = Classify(tag);
            if (!kind && knownKindsOnly) {
                continue;
            }
            if (!kind || ColourOf(*kind, text.family) != tag.colour) {
                deviations.push_back(fmt::format("{}: {} in {}", text.key, tag.value, tag.colour));
            }
        }
    }
    return deviations;
}

TEST(TextColours, EveryWrittenHighlightHasTheColourOfItsKind) {
    const std::vector<Text> written = WrittenTexts();
    ASSERT_EQ(written.size(), 130U);
    EXPECT_THAT(Deviations(written, false), IsEmpty());
}

/// A description without its tags, and which of its bytes stand in a highlight.
struct Marked {
    std::string text;
    std::vector<bool> highlighted;
};

Marked Unmarked(std::string_view description) {
    static constexpr std::string_view Open = "<color=", Close = "</color>";
    Marked marked;
    const auto append = [&marked](std::string_view part, bool highlighted) {
        marked.text += part;
        marked.highlighted.insert(marked.highlighted.end(), part.size(), highlighted);
    };
    size_t at = 0;
    for (size_t open = description.find(Open); open != std::string_view::npos; open = description.find(Open, at)) {
        const size_t valueStart = description.find('>', open) + 1;
        const size_t close = description.find(Close, valueStart);
        append(description.substr(at, open - at), false);
        append(description.substr(valueStart, close - valueStart), true);
        at = close + Close.size();
    }
    append(description.substr(at), false);
    return marked;
}

/// "key: word" for every named effect or target whose first mention in a text is not highlighted, where the text's
/// family highlights its kind. Later mentions may stand plain ("暴击时标记目标，被标记的目标…").
std::vector<std::string> PlainEffectWords(const std::vector<Text>& texts) {
    std::vector<std::string> plain;
    for (const Text& text : texts) {
        const Marked marked = Unmarked(text.description);
        for (const KeyWord& key : EffectWords) {
            const bool named = key.kind == Kind::Status || key.kind == Kind::Guard || key.kind == Kind::Target;
            const size_t at = marked.text.find(key.word);
            if (!named || ColourOf(key.kind, text.family).empty() || at == std::string::npos) {
                continue;
            }
            const auto mention = marked.highlighted.begin() + static_cast<std::ptrdiff_t>(at);
            if (!std::all_of(mention, mention + static_cast<std::ptrdiff_t>(key.word.size()), std::identity{})) {
                plain.push_back(fmt::format("{}: {}", text.key, key.word));
            }
        }
    }
    return plain;
}

TEST(TextColours, EveryWrittenTextHighlightsTheEffectsItNames) {
    EXPECT_THAT(PlainEffectWords(WrittenTexts()), IsEmpty());
    // The reference texts stay as they are; this 坚韧 is a body's, not the buff.
    EXPECT_THAT(PlainEffectWords(ReferenceTexts()), ElementsAre("t_hp_up: 坚韧"));
}

/// The words of the written texts: say the first, never the second except inside the third (a stat's name).
struct Wording {
    std::string_view say, avoid, within;
};

constexpr Wording Words[] = {
    {"法强", "法术强度", ""},     {"法强", "魔攻", ""},   {"攻击", "攻击力", ""},   {"恢复", "回复", "能量回复"},
    {"最大生命", "生命上限", ""}, {"道具", "消耗品", ""}, {"普攻", "普通攻击", ""}, {"Boss", "首领", ""},
};

/// The text with every `part` taken out; an empty part takes nothing.
std::string Without(std::string text, std::string_view part) {
    if (!part.empty()) {
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
            text.erase(at, part.size());
        }
    }
    return text;
}

TEST(TextColours, TheWrittenTextsSayOneWordForOneThing) {
    std::vector<std::string> others;
    for (const Text& text : WrittenTexts()) {
        for (const auto& [say, avoid, within] : Words) {
            if (Without(text.description, within).find(avoid) != std::string::npos) {
                others.push_back(fmt::format("{}: {} for {}", text.key, avoid, say));
            }
        }
    }
    EXPECT_THAT(others, IsEmpty());
}

// The classifier reads the reference texts as the table does, except where they split and the majority was taken.
TEST(TextColours, TheReferenceTextsDifferOnlyWhereTheyDisagreeAmongThemselves) {
    EXPECT_THAT(Deviations(ReferenceTexts(), true),
                UnorderedElementsAre("ht_arcane_echo: +1法术强度 in #599CF0",  // magic attack is red twice
                                     "t_meteor_spam: 无冷却 in #D8A540",       // a cooldown is red twice
                                     "孤注一掷: 1HP in #E6563D"));             // HP is green four times
}

TEST(TextColours, TheClassifierTellsKindsApartByTheWordsAround) {
    const struct {
        std::string_view description;
        Kind kind;
    } cases[] = {
        {"佣兵技能冷却<color=#E6563D>-1</color>", Kind::Turns},
        {"受击时<color=#E6563D>25%</color>概率反击", Kind::Chance},
        {"造成<color=#E6563D>20%最大生命</color>的伤害", Kind::Attack},
        {"获得<color=#599CF0>10%最大生命</color>的护盾", Kind::Defence},
        {"生命低于<color=#54D35E>30%</color>时", Kind::Hp},
        {"受到的伤害<color=#599CF0>-15%</color>", Kind::Defence},
        {"带有减益的敌人受到的伤害<color=#E6563D>+12%</color>", Kind::Attack},
        {"防御<color=#FFA500>-10%</color>", Kind::Drawback},
        {"能量上限<color=#599CF0>+15</color>", Kind::Energy},
        {"至多<color=#D8A540>+30%</color>", Kind::Count},
        {"附加<color=#E6563D>1层破甲</color>", Kind::Status},
        {"每<color=#D8A540>3层</color>", Kind::Count},
        {"商店道具价格<color=#D8A540>-30%</color>", Kind::Loot},
        {"受到的伤害超过时，超出部分<color=#599CF0>减少30%</color>", Kind::Defence},
    };
    for (const auto& [description, kind] : cases) {
        const std::vector<Highlight> tags = Highlights(description);
        ASSERT_EQ(tags.size(), 1U) << description;
        EXPECT_EQ(Classify(tags.front()), kind) << description;
    }
    EXPECT_EQ(Classify(Highlights("精英<color=#E6563D>+2</color>").front()), std::nullopt);
}

}  // namespace
}  // namespace zuvazoved::test
