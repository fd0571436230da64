/*
 * Keeps one tree of elements moving and turns it into draw lists. `Animate` updates the
 * behaviours, while `Refresh` lays the tree out, lists its draws and compares them with the
 * previous list, which tells the caller whether to paint. Both searches for animating behaviours
 * skip an inactive element with everything below it.
 */
#include "engine/stage.h"

#include "engine/layout_pass.h"

namespace zuvazoved::engine {

namespace {

void CollectAnimating(Element& element, std::vector<ElementHandle>& animating) {
    if (!element.active) {
        return;
    }
    if (const Behaviour* behaviour = element.GetBehaviour(); behaviour && behaviour->IsAnimating()) {
        animating.emplace_back(&element);
    }
    for (const auto& child : element.Children()) {
        CollectAnimating(*child, animating);
    }
}

bool AnyAnimating(const Element& element) {
    if (!element.active) {
        return false;
    }
    if (const Behaviour* behaviour = element.GetBehaviour(); behaviour && behaviour->IsAnimating()) {
        return true;
    }
    for (const auto& child : element.Children()) {
        if (AnyAnimating(*child)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// `canvas`, `overlay` and `pointer` are built from `root`, which must therefore stay declared
// ahead of them.
Stage::Stage(AssetLibrary& assetLibrary)
    : assets(assetLibrary), root("Root"), canvas(root.AddChild("Canvas")), overlay(root.AddChild("Overlay")) {
    root.stage = this;
}

void Stage::ClearScene() {
    canvas.DestroyChildren();
    reloadRequested = false;
}

void Stage::Layout() {
    LayoutPass(assets.GetTypesetter()).Run(root, CanvasRect);
}

void Stage::Animate(float realSeconds) {
    if (timeScale <= 0) {
        return;
    }
    // An update may destroy other animating elements, or its own.
    std::vector<ElementHandle> animating;
    // The handles are gathered before the first update, so changes to the tree cannot disturb the
    // walk.
    CollectAnimating(root, animating);
    for (const ElementHandle& handle : animating) {
        // Checked again at each turn, as an earlier update may have destroyed this element,
        // deactivated one of its ancestors or ended its animation.
        if (handle && handle->IsActiveInHierarchy()) {
            if (Behaviour* behaviour = handle->GetBehaviour(); behaviour && behaviour->IsAnimating()) {
                behaviour->Update(realSeconds * timeScale);
            }
        }
    }
}

bool Stage::IsAnimating() const {
    return timeScale > 0 && AnyAnimating(root);
}

bool Stage::Refresh() {
    Layout();
    // The swap keeps the last list for the comparison without copying it. What lands in `draws` is
    // the list before that, so it is cleared before new draws are added.
    std::swap(draws, previousDraws);
    draws.clear();
    ListDraws(root, pointer, assets.GetTypesetter(), draws);
    return draws != previousDraws;
}

}  // namespace zuvazoved::engine
