#pragma once

#include <string>

#include "content/classes.h"
#include "ui/page_context.h"

// The three popups that the floor-event page template carries: settings, the reincarnation confirmation and the
// promotion choice. Each shows while its flag on the game is set.
namespace zuvazoved::ui {

void BindSettingsPanel(PageContext& context, const engine::Element* root);

/// "30%": the nearest whole percent, a half going to the even neighbour.
std::string FormatSettingsVolume(float value);

void OpenReincarnateConfirmPopup(Game& game);
void BuildReincarnateConfirmPopup(PageContext& context);

void BuildPromotionChoicePopup(PageContext& context);

/// "HP-50 攻击+3 法强+2 防御-4 速度+4": the promotion's stats against the raw base class.
std::string BuildPromotionStatDiffText(const Game& game, const PromotionClassDef& promotion);

/// "+12", "-3" or "0", in the compact form.
std::string FormatSignedShort(const CombatNumber& value);

}  // namespace zuvazoved::ui
