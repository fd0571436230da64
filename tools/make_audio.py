#!/usr/bin/env python3
"""Writes the game's music loops and sound cues to assets/audio as small Ogg files.

Everything is synthesised here from sine, noise and plucked-string voices, so the sounds are ours and can be made
again at will. Needs only Python's standard library and oggenc (Debian's vorbis-tools).

usage: tools/make_audio.py [OUTPUT_FOLDER]
"""

import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

RATE = 44100
PEAK = 0.89  # -1 dBFS, so that no cue clips after encoding


class Buffer:
    """Mono samples. A looping buffer wraps what sounds past its end round to its start, so the loop joins cleanly."""

    def __init__(self, seconds, looping=False):
        self.samples = array.array("d", bytes(8 * int(seconds * RATE)))
        self.looping = looping

    def add(self, start_seconds, voice, gain=1.0):
        start = int(start_seconds * RATE)
        length = len(self.samples)
        for offset, value in enumerate(voice):
            index = start + offset
            if index >= length:
                if not self.looping:
                    break
                index %= length
            self.samples[index] += value * gain

    def normalised(self, peak=PEAK):
        highest = max(abs(value) for value in self.samples) or 1.0
        scale = peak / highest
        return array.array("d", (value * scale for value in self.samples))


def frequency(midi_note):
    return 440.0 * 2.0 ** ((midi_note - 69) / 12.0)


def envelope(count, attack, release, sustain_level=1.0, decay=0.0):
    """Attack, optional exponential decay towards the sustain level, and a release at the end, in seconds."""
    attack_count = max(1, int(attack * RATE))
    release_count = max(1, int(release * RATE))
    for index in range(count):
        if index < attack_count:
            level = index / attack_count
        else:
            level = sustain_level + (1.0 - sustain_level) * math.exp(-(index - attack_count) / (decay * RATE)) \
                if decay > 0 else sustain_level
        remaining = count - index
        if remaining < release_count:
            level *= remaining / release_count
        yield level


def sine_voice(note, seconds, attack=0.01, release=0.1, decay=0.0, sustain=1.0, harmonics=(1.0,), vibrato=0.0):
    base = frequency(note)
    count = int(seconds * RATE)
    phase_step = 2.0 * math.pi * base / RATE
    for index, level in enumerate(envelope(count, attack, release, sustain, decay)):
        wobble = 1.0 + vibrato * math.sin(2.0 * math.pi * 5.0 * index / RATE)
        phase = phase_step * index * wobble
        value = 0.0
        for order, weight in enumerate(harmonics, start=1):
            value += weight * math.sin(phase * order)
        yield value * level


def plucked_voice(note, seconds, brightness=0.5, rng=None):
    """A plucked string (Karplus-Strong): the zither-like lead of the city music."""
    rng = rng or random.Random(note)
    period = max(2, int(RATE / frequency(note)))
    ring = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    count = int(seconds * RATE)
    damping = 0.996 - 0.004 * (1.0 - brightness)
    release = int(0.05 * RATE)
    for index in range(count):
        position = index % period
        following = (position + 1) % period
        value = ring[position]
        ring[position] = damping * 0.5 * (value + ring[following])
        fade = min(1.0, (count - index) / release)
        yield value * fade


def noise_voice(seconds, attack=0.001, release=0.05, decay=0.05, sustain=0.0, lowpass=0.3, rng=None):
    rng = rng or random.Random(7)
    count = int(seconds * RATE)
    smoothed = 0.0
    for level in envelope(count, attack, release, sustain, decay):
        smoothed += lowpass * (rng.uniform(-1.0, 1.0) - smoothed)
        yield smoothed * level


def sweep_voice(start_note, end_note, seconds, attack=0.005, release=0.05, decay=0.0, sustain=1.0):
    """A sine whose pitch glides from one note to the other."""
    count = int(seconds * RATE)
    phase = 0.0
    for index, level in enumerate(envelope(count, attack, release, sustain, decay)):
        note = start_note + (end_note - start_note) * index / count
        phase += 2.0 * math.pi * frequency(note) / RATE
        yield math.sin(phase) * level


def kick_voice(seconds=0.35):
    count = int(seconds * RATE)
    phase = 0.0
    for index in range(count):
        elapsed = index / RATE
        pitch = 45.0 + 90.0 * math.exp(-elapsed * 30.0)
        phase += 2.0 * math.pi * pitch / RATE
        yield math.sin(phase) * math.exp(-elapsed * 9.0)


def write_ogg(samples, path, quality):
    with tempfile.NamedTemporaryFile(suffix=".wav", delete=False) as handle:
        wav_path = handle.name
    try:
        with wave.open(wav_path, "wb") as output:
            output.setnchannels(1)
            output.setsampwidth(2)
            output.setframerate(RATE)
            output.writeframes(array.array("h", (int(max(-1.0, min(1.0, value)) * 32767) for value in samples))
                               .tobytes())
        subprocess.run(["oggenc", "--quiet", "-q", str(quality), "-o", path, wav_path], check=True)
    finally:
        os.remove(wav_path)


# ---------------------------------------------------------------------------------------------------------------
# Music. Both pieces are in pentatonic modes and loop on a whole number of bars.

# D major pentatonic degrees, as MIDI offsets from D.
PENTATONIC = [0, 2, 4, 7, 9]


def scale_note(root, degree):
    octave, step = divmod(degree, len(PENTATONIC))
    return root + 12 * octave + PENTATONIC[step]


def city_music():
    """Calm and unhurried: a plucked melody over soft pads, sixteen bars of four beats at 76 beats a minute."""
    beat = 60.0 / 76.0
    bars = 16
    music = Buffer(bars * 4 * beat, looping=True)
    rng = random.Random(2026)
    root = 62  # D4

    # Pads: a chord a bar, as roots in the pentatonic, with two upper notes.
    progression = [0, -2, 3, -1, 0, -2, 1, 3, 0, 2, -1, 3, 0, -2, 1, 0]
    for bar, degree in enumerate(progression):
        for voice_degree in (degree, degree + 2, degree + 4):
            note = scale_note(root - 12, voice_degree)
            music.add(bar * 4 * beat, sine_voice(note, 4 * beat + 0.6, attack=0.8, release=0.9,
                                                 harmonics=(1.0, 0.25, 0.08)), gain=0.05)
        music.add(bar * 4 * beat, sine_voice(scale_note(root - 24, degree), 4 * beat, attack=0.3, release=0.6,
                                             harmonics=(1.0, 0.3)), gain=0.09)

    # Melody: a phrase of two bars answered by a varied copy, so the line wanders without repeating for long.
    phrase = [(4, 1.0), (5, 0.5), (7, 0.5), (6, 1.0), (4, 1.0), (2, 1.5), (3, 0.5), (4, 2.0)]
    time = 0.0
    for repeat in range(bars // 2):
        shift = [0, 1, -1, 2, 0, -2, 1, 0][repeat]
        for degree, length in phrase:
            if rng.random() < 0.15 and length >= 1.0:
                # An occasional rest keeps the melody breathing.
                time += length * beat
                continue
            note = scale_note(root, degree + shift)
            music.add(time, plucked_voice(note, length * beat + 0.8, brightness=0.6, rng=rng), gain=0.32)
            time += length * beat

    # A quiet high bell on the first beat of every other bar.
    for bar in range(0, bars, 2):
        note = scale_note(root + 12, progression[bar] + 4)
        music.add(bar * 4 * beat, sine_voice(note, 2.5, attack=0.005, release=1.5, decay=0.4, sustain=0.0,
                                             harmonics=(1.0, 0.0, 0.2)), gain=0.06)
    return music


def battle_music():
    """Driving: drums, a running bass and a minor-pentatonic riff, sixteen bars of four beats at 132 beats a minute."""
    beat = 60.0 / 132.0
    bars = 16
    music = Buffer(bars * 4 * beat, looping=True)
    rng = random.Random(4242)
    root = 57  # A3
    minor = [0, 3, 5, 7, 10]

    def minor_note(base, degree):
        octave, step = divmod(degree, len(minor))
        return base + 12 * octave + minor[step]

    roots = [0, 0, -2, -1, 0, 0, 2, 1, 0, 0, -2, -1, 3, 2, 1, 0]
    for bar in range(bars):
        start = bar * 4 * beat
        for step in range(4):
            music.add(start + step * beat, kick_voice(), gain=0.55 if step in (0, 2) else 0.35)
        for step in (1, 3):
            music.add(start + step * beat, noise_voice(0.22, decay=0.06, lowpass=0.6, rng=rng), gain=0.28)
        for step in range(8):
            music.add(start + step * beat / 2, noise_voice(0.05, decay=0.012, lowpass=0.95, rng=rng), gain=0.07)
        # Bass in eighths, leaping to the fifth on the off-beats.
        for step in range(8):
            degree = roots[bar] + (3 if step % 2 else 0)
            note = minor_note(root - 24, degree)
            music.add(start + step * beat / 2, sine_voice(note, beat / 2, attack=0.005, release=0.04,
                                                          harmonics=(1.0, 0.5, 0.25, 0.12)), gain=0.16)

    # The riff: a bar-long figure, varied every second bar, and silent in the fourth bar of each eight to breathe.
    riff = [(0, 0.5), (2, 0.5), (3, 0.5), (2, 0.5), (4, 1.0), (3, 0.5), (2, 0.5)]
    for bar in range(bars):
        if bar % 8 == 3:
            continue
        lift = roots[bar] + (2 if bar % 2 else 0)
        time = bar * 4 * beat
        for degree, length in riff:
            note = minor_note(root + 12, degree + lift)
            music.add(time, sine_voice(note, length * beat * 0.9, attack=0.004, release=0.05, decay=0.12,
                                       sustain=0.5, harmonics=(1.0, 0.45, 0.3, 0.15), vibrato=0.002), gain=0.09)
            time += length * beat
    # Long string chords underneath, one every two bars.
    for bar in range(0, bars, 2):
        for interval in (0, 7, 12):
            note = minor_note(root - 12, roots[bar]) + interval
            music.add(bar * 4 * beat, sine_voice(note, 8 * beat, attack=0.4, release=0.6,
                                                 harmonics=(1.0, 0.3, 0.1)), gain=0.035)
    return music


# ---------------------------------------------------------------------------------------------------------------
# Cues: short, each with its own shape, so that they can be told apart without looking.

def cue(seconds, parts):
    sound = Buffer(seconds)
    for start, voice, gain in parts:
        sound.add(start, voice, gain)
    return sound


def ui_click():
    return cue(0.08, [(0, sine_voice(84, 0.05, attack=0.001, release=0.03, decay=0.01, sustain=0.0), 1.0),
                      (0, noise_voice(0.02, decay=0.004, lowpass=0.9), 0.3)])


def ui_confirm():
    return cue(0.35, [(0.00, sine_voice(76, 0.16, attack=0.003, release=0.08, harmonics=(1.0, 0.2)), 0.8),
                      (0.09, sine_voice(83, 0.24, attack=0.003, release=0.16, harmonics=(1.0, 0.2)), 0.8)])


def ui_cancel():
    return cue(0.35, [(0.00, sine_voice(67, 0.14, attack=0.003, release=0.06, harmonics=(1.0, 0.4)), 0.8),
                      (0.10, sine_voice(60, 0.22, attack=0.003, release=0.15, harmonics=(1.0, 0.4)), 0.8)])


def weapon_attack():
    return cue(0.4, [(0.00, noise_voice(0.22, attack=0.04, decay=0.05, sustain=0.2, lowpass=0.5), 0.9),
                     (0.00, sweep_voice(80, 64, 0.2, release=0.08, decay=0.06, sustain=0.0), 0.25),
                     (0.16, kick_voice(0.2), 0.8)])


def magic_cast():
    parts = [(0.06 * index, sine_voice(note, 0.35, attack=0.01, release=0.2, harmonics=(1.0, 0.0, 0.3),
                                       vibrato=0.004), 0.35)
             for index, note in enumerate([72, 76, 79, 84, 88])]
    parts.append((0.0, sweep_voice(60, 84, 0.5, attack=0.1, release=0.2), 0.25))
    return cue(0.75, parts)


def combat_hit():
    return cue(0.2, [(0, kick_voice(0.16), 1.0),
                     (0, noise_voice(0.1, decay=0.02, lowpass=0.7), 0.7)])


def victory():
    notes = [(0.00, 67, 0.18), (0.16, 71, 0.18), (0.32, 74, 0.18), (0.48, 79, 0.8)]
    parts = [(start, sine_voice(note, length, attack=0.005, release=0.2, harmonics=(1.0, 0.5, 0.25)), 0.5)
             for start, note, length in notes]
    parts += [(0.48, sine_voice(note, 0.8, attack=0.01, release=0.4, harmonics=(1.0, 0.3)), 0.25)
              for note in (55, 62, 71)]
    return cue(1.4, parts)


def defeat():
    notes = [(0.00, 64, 0.35), (0.32, 63, 0.35), (0.64, 62, 0.35), (0.96, 57, 1.1)]
    parts = [(start, sine_voice(note, length, attack=0.02, release=0.3, harmonics=(1.0, 0.6, 0.2),
                                vibrato=0.006), 0.45) for start, note, length in notes]
    parts.append((0.96, sine_voice(45, 1.1, attack=0.05, release=0.6, harmonics=(1.0, 0.4)), 0.35))
    return cue(2.2, parts)


CUES = {
    "ui_click": ui_click,
    "ui_confirm": ui_confirm,
    "ui_cancel": ui_cancel,
    "weapon_attack": weapon_attack,
    "magic_cast": magic_cast,
    "combat_hit": combat_hit,
    "victory": victory,
    "defeat": defeat,
}

MUSIC = {"music_city": city_music, "music_battle": battle_music}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "audio")
    os.makedirs(folder, exist_ok=True)
    for name, make in MUSIC.items():
        write_ogg(make().normalised(0.7), os.path.join(folder, name + ".ogg"), quality=2)
    for name, make in CUES.items():
        write_ogg(make().normalised(), os.path.join(folder, name + ".ogg"), quality=3)
    print("wrote", len(MUSIC) + len(CUES), "clips to", os.path.normpath(folder))


if __name__ == "__main__":
    main()
