#pragma once

#include <string_view>

namespace zuvazoved::engine {

/// One looping track and overlapping cues. A clip is named after its file in audio/, without the extension.
class Audio {
public:
    virtual ~Audio() = default;

    /// Loops the clip. Nothing changes when it is playing already, or when there is no such clip.
    virtual void PlayMusic(std::string_view clip) = 0;

    /// However often a clip is asked for within one frame, it sounds once.
    virtual void PlayCue(std::string_view clip) = 0;

    /// From 0, which mutes, to 1.
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetCueVolume(float volume) = 0;

    /// Called by the frame loop.
    virtual void EndFrame() = 0;
};

}  // namespace zuvazoved::engine
