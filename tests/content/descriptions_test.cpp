/*
 * Holds the player-facing descriptions to their markup and to the data they describe. Talent,
 * active skill and passive texts are gathered for a check of tags and characters; the normal
 * talents are then compared with their stat modifiers and class requirement, so changing a number
 * means changing its text too.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "base/regex.h"
#include "content/classes.h"
#include "content/skill_trees.h"
#include "content/talents.h"
#include "support/content/tables.h"

namespace zuvazoved::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::vector<std::string> RichDescriptions() {
    const auto talents = Concatenated(HiddenTalents(), NormalTalentPool(), AdvancedTalents(), UtilityTalents());
    const auto cards =
        Concatenated(WarriorActiveSkills(), MageActiveSkills(), RangerActiveSkills(), PriestActiveSkills());
    const auto passives = Concatenated(WarriorPassiveSkills(), MagePassiveSkills(), RangerPassiveSkills(),
                                       PriestPassiveSkills(), AssassinPassiveSkills());
    return Concatenated(Column(talents, &TalentOption::Description), Column(cards, &SkillEntry::Description),
                        Column(passives, &PassiveSkillEntry::Description));
}

TEST(Descriptions, AreChineseWithBalancedTagsInTheHouseColors) {
    const Regex coloredSpan("<color=#(?:E6563D|54D35E|599CF0|D8A540|B985F5|FFA500|AD6FF6)>([^<>]+)</color>");
    // Deleting each permitted piece must leave nothing. Latin letters pass only as the whole words
    // Boss and HP.
    const Regex allowedText(R"(Boss|HP|[\p{Han}\p{So}\x{FE0F}0-9.%+\- ，。、（）])");
    for (const std::string& description : RichDescriptions()) {
        // Keeps the inner text of each well-formed span. A tag that is unbalanced, nested or in
        // another colour stays behind, and its angle brackets then fail the character check below.
        const std::string plain = coloredSpan.Replace(description, "${1}");
        EXPECT_NE(plain, description) << "nothing is highlighted";
        EXPECT_EQ(allowedText.Replace(plain, ""), "") << description;
    }
}

TEST(Descriptions, OfTalentsStateTheirStatChanges) {
    for (const TalentOption& talent : NormalTalentPool()) {
        const std::string description(talent.Description);
        const TalentStatModifier& stats = talent.StatModifier;
        for (const int flat :
             {stats.Hp, stats.Atk, stats.Matk, stats.Def, stats.Spd, stats.Energy, stats.EnergyRegen}) {
            if (flat != 0) {
                // The sign is always written and the tag brackets enclose the number, so 5 needs
                // ">+5<" and "+50" does not pass for it.
                EXPECT_THAT(description, HasSubstr(fmt::format(">{:+}<", flat)));
            }
        }
        for (const float share :
             {stats.HpPct, stats.AtkPct, stats.MatkPct, stats.DefPct, stats.SpdPct, stats.CritPct, stats.CritDmgPct}) {
            if (share != 0) {
                // A share such as 0.07 has no exact binary form, so the product is rounded to the
                // nearest integer before it is printed as "+7%".
                EXPECT_THAT(description, HasSubstr(fmt::format(">{:+}%<", std::lround(share * 100))));
            }
        }
    }
}

TEST(Descriptions, OfClassBoundTalentsOpenWithTheirClass) {
    for (const TalentOption& talent : NormalTalentPool()) {
        const std::string description(talent.Description);
        if (talent.ClassReq) {
            const ClassOption& owner = ClassOptions().at(talent.ClassReq.Index());
            EXPECT_THAT(description,
                        StartsWith(fmt::format("<color=#B985F5>{}{}专属</color> ", owner.Icon, owner.Name)));
        } else {
            EXPECT_THAT(description, Not(HasSubstr("专属")));
        }
    }
}

}  // namespace
}  // namespace zuvazoved::test
