/*
 * Holds the display texts and accent colours of the six base classes in one table that is built on
 * the first call and shared by later calls.
 */
#include "content/classes.h"

namespace zuvazoved {

// clang-format off

const std::vector<ClassOption>& ClassOptions() {
    // A row's position is its class index, so swapping two rows gives each class the other's name
    // and colour. The row count has to agree with `BaseClassCount`.
    static const std::vector<ClassOption> options = {
        {.Name = "战士", .Icon = "🛡️", .Description = "钢铁防线，以盾护队、以力反击。",
         .PlaystyleHint = "稳健前排，反击与护盾兼备。", .Accent = Color::FromRgb(0xD8A540)},
        {.Name = "法师", .Icon = "🔮", .Description = "元素之力的掌控者，毁天灭地。",
         .PlaystyleHint = "高爆发法术，擅长范围压制。", .Accent = Color::FromRgb(0xB985F5)},
        {.Name = "游侠", .Icon = "🏹", .Description = "疾风迅矢，百步穿杨。",
         .PlaystyleHint = "高机动远程输出，擅长连击。", .Accent = Color::FromRgb(0x81CD60)},
        {.Name = "牧师", .Icon = "✨", .Description = "圣光庇护，驱散黑暗。",
         .PlaystyleHint = "治疗与净化，强化团队续航。", .Accent = Color::FromRgb(0xE4C670)},
        {.Name = "刺客", .Icon = "🗡️", .Description = "暗影潜行，一击致命。",
         .PlaystyleHint = "爆发切入，暴击收益极高。", .Accent = Color::FromRgb(0xD78858)},
        {.Name = "吸血鬼", .Icon = "🧛", .Description = "暗夜掠食者，以血为力、以伤为命。",
         .PlaystyleHint = "吸血续战，越战越强。", .Accent = Color::FromRgb(0xC75C68)},
    };
    // Callers get a reference to the static table, so a reference to a row stays valid until the
    // program exits.
    return options;
}

// clang-format on

}  // namespace zuvazoved
