#include "ui/audio/vantor_bgm_player.h"

#include <algorithm>

namespace zuvazoved::ui {

void VantorBgmPlayer::SetVolume(float volume) {
    if (!source) {
        return;
    }
    source->volume = std::clamp(volume, 0.0f, 1.0f);
    source->mute = source->volume <= SilentVolume;
    if (source->audio) {
        source->audio->SetMusicVolume(source->AudibleVolume());
    }
}

void VantorBgmPlayer::Play(Cue cue) {
    if (!source || !source->audio) {
        return;
    }
    const std::string& clip = cue == Cue::Battle ? battleClip : cityClip;
    if (clip.empty()) {
        return;
    }
    activeCue = cue;
    // The audio changes nothing when this clip loops already, and starts it when it has stopped.
    source->audio->PlayMusic(clip);
}

}  // namespace zuvazoved::ui
