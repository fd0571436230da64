#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio.h"

struct Mix_Chunk;

namespace zuvazoved::engine {

/// Plays the Ogg files of a folder. With no audio device it warns once and stays silent. One may exist at a time.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(std::filesystem::path clipFolder);
    ~MixerAudio() override;

    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void PlayMusic(std::string_view clip) override;
    void PlayCue(std::string_view clip) override;
    void SetMusicVolume(float volume) override;
    void SetCueVolume(float volume) override;
    void EndFrame() override { cuesOfFrame.clear(); }

    bool IsOpen() const { return open; }
    int SoundingCueCount() const;
    bool IsCueSounding(std::string_view clip) const;
    /// The looping track's clip; empty when none plays.
    std::string MusicPlaying() const;

private:
    struct Track;

    std::string FileOf(std::string_view clip) const;
    Mix_Chunk* LoadCue(std::string_view clip);
    /// A free channel, or else the one that has played longest, so that a new cue always sounds.
    int ChannelFor(Mix_Chunk* chunk) const;

    std::filesystem::path folder;
    bool open = false;
    std::unique_ptr<Track> track;
    std::map<std::string, Mix_Chunk*, std::less<>> cues;
    std::set<Mix_Chunk*> cuesOfFrame;
    /// Music that could not be read, warned about once.
    std::set<std::string, std::less<>> missingMusic;
    int cueVolume = 128;
};

}  // namespace zuvazoved::engine
