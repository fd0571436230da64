#pragma once

#include "engine/asset_library.h"
#include "engine/draw/draw_list.h"
#include "engine/element.h"
#include "engine/pointer.h"

namespace zuvazoved::engine {

/// Everything on screen, without a window.
class Stage {
public:
    explicit Stage(AssetLibrary& assetLibrary);

    AssetLibrary& Assets() const { return assets; }

    /// The scene's root, as large as the screen. A scene reload destroys its children.
    Element& Canvas() { return canvas; }

    /// A layer above the canvas that a scene reload leaves alone.
    Element& Overlay() { return overlay; }

    /// The parent of both.
    Element& Root() { return root; }

    Pointer& GetPointer() { return pointer; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

    /// The frame loop reloads once the running handler or task has returned.
    void RequestSceneReload() { reloadRequested = true; }
    bool IsSceneReloadRequested() const { return reloadRequested; }

    /// Destroys the canvas's children, which answers a request to reload.
    void ClearScene();

    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    void Layout();

    /// Updates the animating behaviours by `realSeconds` times the time scale.
    void Animate(float realSeconds);

    /// Never at time scale 0.
    bool IsAnimating() const;

    /// Lays out and lists the draws. True when they differ from the last list, so that the screen needs painting.
    bool Refresh();
    const DrawList& Draws() const { return draws; }

private:
    AssetLibrary& assets;
    Element root;
    Element& canvas;
    Element& overlay;
    Pointer pointer{root};
    DrawList draws;
    DrawList previousDraws;
    float timeScale = 1;
    bool reloadRequested = false;
    bool quitRequested = false;
};

}  // namespace zuvazoved::engine
