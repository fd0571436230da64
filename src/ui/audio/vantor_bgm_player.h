#pragma once

#include <optional>
#include <string>

#include "ui/audio/audio_source.h"

namespace zuvazoved::ui {

/// The looping music, chosen by the page.
class VantorBgmPlayer {
public:
    enum class Cue { City = 0, Battle = 1 };

    /// Without a source the player does nothing.
    std::optional<AudioSource> source;
    /// Clip names; an empty one is not set.
    std::string cityClip;
    std::string battleClip;
    /// The cue last started; none at first, so the first render starts the music.
    std::optional<Cue> activeCue;

    /// Clamped to 0 to 1; a silent volume mutes the source.
    void SetVolume(float volume);

    /// A cue that is playing already neither restarts nor interrupts. Without its clip, whatever plays keeps playing.
    void Play(Cue cue);
};

}  // namespace zuvazoved::ui
