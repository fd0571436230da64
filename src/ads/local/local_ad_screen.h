#pragma once

#include <functional>

namespace zuvazoved::ads {

/// Where the local test ad plays: a placeholder over the whole screen. Called on the main thread.
class LocalAdScreen {
public:
    virtual ~LocalAdScreen() = default;

    /// `closeTapped` is for the close button. It ends in `Close`, and does nothing once the ad is over.
    virtual void Show(std::function<void()> closeTapped) = 0;

    /// Right after `Show`, then once a second down to 1.
    virtual void SetSecondsLeft(int seconds) = 0;

    virtual void Close() = 0;
};

}  // namespace zuvazoved::ads
