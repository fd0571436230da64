#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/page_context.h"

// The option slots of the floor-event page: "OptWrap" slots, each with a button "OptBtn" and a line "OptDesc".
namespace zuvazoved::ui {

/// Lists that run side by side, one entry an option.
struct PrefabOptions {
    std::vector<std::string> labels;
    std::vector<std::string> descs;
    std::vector<std::function<void()>> actions;
    /// Absent, or shorter than the labels: the options it leaves out are interactable.
    std::optional<std::vector<bool>> interactables;

    void Add(std::string label, std::string desc, std::function<void()> action) {
        labels.push_back(std::move(label));
        descs.push_back(std::move(desc));
        actions.push_back(std::move(action));
    }
};

void BindPrefabOptions(GameHost& host, const engine::Element* root, const PrefabOptions& options);

/// The slots in the order of their numbers, with an error line when there are fewer than `count`.
std::vector<engine::Element*> EnsurePrefabOptionWrapCount(const engine::Element* root, int count);

/// An empty line hides its element.
void BindPrefabOptionDescription(const engine::Element* scope, std::string_view name, std::string_view value);

/// The merchant's stock, then leaving the shop.
void BindItemShopOptionsToPrefab(Game& game, const engine::Element* root);

}  // namespace zuvazoved::ui
