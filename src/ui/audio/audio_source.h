#pragma once

#include "engine/audio.h"

namespace zuvazoved::ui {

/// At or below this a volume counts as silent.
inline constexpr float SilentVolume = 0.0001f;

/// The output that a player sounds through: the engine's audio, with a volume and a mute switch of its own.
struct AudioSource {
    engine::Audio* audio = nullptr;
    float volume = 1;
    bool mute = false;

    /// What the listener hears: nothing while muted.
    float AudibleVolume() const { return mute ? 0 : volume; }
};

}  // namespace zuvazoved::ui
