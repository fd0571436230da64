/*
 * Plays Ogg clips through SDL_mixer: one looping music track, and short cues that share a fixed
 * set of channels. The constructor opens the device, and the public methods leave the mixer alone
 * when that failed. Cues are loaded at first use and kept until destruction; a clip starts at most
 * once between two EndFrame calls, which clear the set that PlayCue checks. A file that fails to
 * load is remembered, so it is neither tried nor reported again.
 */
#include "engine/sdl/mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "base/log.h"

namespace zuvazoved::engine {

namespace {

constexpr int Channels = 16;
/// However often a cue repeats across frames, it holds no more channels than this, so others still sound.
constexpr int MostChannelsOfOneCue = 2;

/// Keeps what the sound libraries print while they probe for a device off standard error: their reason comes back
/// through SDL, in the one warning.
class QuietStandardError {
public:
    QuietStandardError() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        // Without a saved copy there would be no way back, so standard error is then left as it
        // is.
        if (saved >= 0 && nowhere >= 0) {
            std::fflush(stderr);
            dup2(nowhere, STDERR_FILENO);
        }
        // After dup2, standard error holds the null device by itself, and this descriptor is no
        // longer needed.
        if (nowhere >= 0) {
            close(nowhere);
        }
    }
    ~QuietStandardError() {
        if (saved >= 0) {
            // Text still buffered goes to the null device before the real standard error returns.
            std::fflush(stderr);
            dup2(saved, STDERR_FILENO);
            close(saved);
        }
    }

    // A copy would restore and close the same descriptor a second time.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved;
};

bool OpenDevice() {
    // Restored when this function returns, so the caller's own warning is seen.
    const QuietStandardError quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) == 0;
}

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and anything above 1 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Owns its music; a copy would free it twice.
struct MixerAudio::Track {
    std::string clip;
    Mix_Music* music = nullptr;

    Track() = default;
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;
    ~Track() { Mix_FreeMusic(music); }
};

MixerAudio::MixerAudio(std::filesystem::path clipFolder) : folder(std::move(clipFolder)) {
    if (!OpenDevice()) {
        LogWarning("No audio device ({}); the game plays without sound.", SDL_GetError());
        // The subsystem may have started even though opening the device failed.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(Channels);
    open = true;
}

MixerAudio::~MixerAudio() {
    if (!open) {
        return;
    }
    // Playback stops before its data is freed, and the data is freed before the mixer closes. Left
    // to the member's own destruction, the track would be freed only after Mix_CloseAudio.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    track.reset();
    for (const auto& [clip, chunk] : cues) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudio::FileOf(std::string_view clip) const {
    return (folder / (std::string(clip) + ".ogg")).string();
}

void MixerAudio::PlayMusic(std::string_view clip) {
    // Asking again for the clip that is playing does nothing, so repeated calls do not restart it;
    // once it has stopped, the same clip is loaded and started anew.
    if (!open || (track && track->clip == clip && Mix_PlayingMusic()) || missingMusic.contains(clip)) {
        return;
    }
    // Read by its contents rather than its name.
    SDL_RWops* file = SDL_RWFromFile(FileOf(clip).c_str(), "rb");
    // The 1 hands the file over to the mixer, which closes it.
    Mix_Music* music = file ? Mix_LoadMUS_RW(file, 1) : nullptr;
    if (!music) {
        LogWarning("No music {}: {}", clip, Mix_GetError());
        missingMusic.emplace(clip);
        return;
    }
    auto next = std::make_unique<Track>();
    next->clip = clip;
    next->music = music;
    // Frees the previous track, which stops it. A failed load returns before this point, so the
    // old music then plays on.
    track = std::move(next);
    Mix_PlayMusic(track->music, -1);
}

Mix_Chunk* MixerAudio::LoadCue(std::string_view clip) {
    if (const auto found = cues.find(clip); found != cues.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(FileOf(clip).c_str());
    if (!chunk) {
        LogWarning("No sound {}: {}", clip, Mix_GetError());
    }
    // A missing clip is remembered too, so that it is warned about once.
    return cues[std::string(clip)] = chunk;
}

int MixerAudio::ChannelFor(Mix_Chunk* chunk) const {
    int same = 0;
    int oldestSame = -1;
    for (int channel = 0; channel < Channels; ++channel) {
        // A channel still names its last chunk after it has finished, so both tests are needed.
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) {
            ++same;
            oldestSame = oldestSame < 0 ? channel : oldestSame;
        }
    }
    // With two channels already sounding this clip, a third start takes over one of them rather
    // than a channel of another cue.
    if (same >= MostChannelsOfOneCue) {
        return oldestSame;
    }
    const int free = Mix_GroupAvailable(-1);
    return free >= 0 ? free : Mix_GroupOldest(-1);
}

void MixerAudio::PlayCue(std::string_view clip) {
    if (!open || cueVolume == 0) {
        return;
    }
    Mix_Chunk* chunk = LoadCue(clip);
    // Null is ruled out before the insertion; an insertion that adds nothing means the clip has
    // already been started this frame.
    if (!chunk || !cuesOfFrame.insert(chunk).second) {
        return;
    }
    const int channel = ChannelFor(chunk);
    // The channel may still be sounding when it is taken over. Its volume is set before the start,
    // so the cue begins at the right loudness.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, cueVolume);
    Mix_PlayChannel(channel, chunk, 0);
}

void MixerAudio::SetMusicVolume(float volume) {
    if (open) {
        Mix_VolumeMusic(MixerVolume(volume));
    }
}

void MixerAudio::SetCueVolume(float volume) {
    // Kept even without a device, since PlayCue reads it for each new cue; the call below reaches
    // the channels already sounding.
    cueVolume = MixerVolume(volume);
    if (open) {
        Mix_Volume(-1, cueVolume);
    }
}

int MixerAudio::SoundingCueCount() const {
    return open ? Mix_Playing(-1) : 0;
}

bool MixerAudio::IsCueSounding(std::string_view clip) const {
    const auto found = cues.find(clip);
    // Only looks the clip up and never loads it; a null entry is a clip that failed to load.
    if (!open || found == cues.end() || !found->second) {
        return false;
    }
    for (int channel = 0; channel < Channels; ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == found->second) {
            return true;
        }
    }
    return false;
}

std::string MixerAudio::MusicPlaying() const {
    // The track object outlives its playback, so the mixer is asked as well.
    return open && track && Mix_PlayingMusic() ? track->clip : std::string();
}

}  // namespace zuvazoved::engine
