// Synthesizes the game's placeholder sound effects and music tracks as 16-bit WAV files under
// <assets>/Audios/. Everything is computed from fixed recipes (no randomness from the clock), so a
// rebuild writes the same bytes and leaves the files untouched.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>
#include <vector>

#include "tools/gamedata/GameDataBuilder.h"
#include "engine/platform/Wav.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int EFFECT_RATE = 48000;
// Music is long and soft: a lower rate keeps the files small; the mixer converts it.
constexpr int MUSIC_RATE = 32000;

using Buffer = std::vector<float>;

// Deterministic white noise.
class Noise {
public:
    // Advances a linear congruential generator modulo 2^32; unsigned overflow is the wrap it
    // relies on. The top 24 bits are used because the low bits of such a generator repeat quickly,
    // and 24 bits fit a float exactly. The result lies in [-1, 1).
    float Next() {
        mState = mState * 1664525u + 1013904223u;
        return static_cast<float>(mState >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    // Every instance starts from this same seed, so a sound's noise depends only on the draws made
    // from its own instance.
    uint32_t mState = 0x2545F491u;
};

// Equal temperament with note 69 at 440 Hz: each 12 steps double the pitch, so 81 gives 880 and 57
// gives 220. The divisor must stay a floating-point 12.0, or steps within an octave would be lost.
double Hz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Adds a voice to `out` from `start` seconds: `wave(phase, t)` for the shape, `env(t)` for the
// loudness; a buffer marked `wrap` takes what runs past its end at its start (seamless loops).
void AddVoice(Buffer& out, int rate, double start, double length, bool wrap,
              const std::function<double(double t)>& frequency,
              const std::function<double(double phase)>& wave, const std::function<double(double t)>& env) {
    // Counted in cycles, not radians. Adding up frequency / rate per sample, instead of computing
    // frequency * t, keeps the waveform continuous while the pitch sweeps or wobbles.
    double phase = 0.0;
    // `start` must not be negative, because only the upper end of the buffer is checked below. A
    // wrapping buffer must also hold at least one sample, since its size becomes a divisor.
    const auto first = static_cast<int64_t>(start * rate);
    const auto count = static_cast<int64_t>(length * rate);
    const auto size = static_cast<int64_t>(out.size());
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        phase += frequency(t) / rate;
        int64_t at = first + i;
        if (at >= size) {
            if (!wrap) break;
            at %= size;
        }
        // Mixes into what is already there, so voices may overlap and the sum may pass 1.0;
        // PeakScale settles the level later. Only the fractional part of the phase is passed on,
        // which Triangle needs because it is defined for one cycle from 0 to 1.
        out[static_cast<std::size_t>(at)] += static_cast<float>(wave(phase - std::floor(phase)) * env(t));
    }
}

double Sine(double p) { return std::sin(2 * PI * p); }
// Expects p in [0, 1): rises from -1 at 0 through 0 at 0.25 to 1 at 0.5, then falls back. It
// starts at -1 rather than 0, so the envelope's attack is what keeps the onset from clicking.
double Triangle(double p) { return p < 0.5 ? 4 * p - 1 : 3 - 4 * p; }
// A square softened by keeping only its first odd harmonics: bright but not harsh.
double SoftSquare(double p) { return Sine(p) + Sine(3 * p) / 3 + Sine(5 * p) / 5 + Sine(7 * p) / 7; }

// Captures by value, as the other factories here do, because the returned function outlives the
// call that made it.
std::function<double(double)> Fixed(double hz) {
    return [hz](double) { return hz; };
}
// Glides by equal ratios, which the ear hears as even steps: 180 to 90 over 0.1 s passes about 127
// Hz halfway, not 135. Both ends must be positive. After `length` the pitch stays at `to`, so a
// voice may last longer than its sweep.
std::function<double(double)> Sweep(double from, double to, double length) {
    return [=](double t) { return from * std::pow(to / from, std::min(t / length, 1.0)); };
}
// Quick attack, exponential decay.
std::function<double(double)> Pluck(double attack, double decay, double gain = 1.0) {
    return [=](double t) { return gain * (t < attack ? t / attack : std::exp(-(t - attack) / decay)); };
}
// Attack, hold, release: for sustained notes.
std::function<double(double)> Held(double length, double attack, double release, double gain) {
    // `length` must match the length given to AddVoice, or the note ends before its release
    // reaches zero. Attack is tested first, so attack and release together should fit within
    // `length`; otherwise the level jumps between them.
    return [=](double t) {
        if (t < attack) return gain * t / attack;
        if (t > length - release) return gain * std::max(0.0, (length - t) / release);
        return gain;
    };
}

void AddNoise(Buffer& out, int rate, double start, double length, double gain, double decay,
              double brightness, Noise& noise) {
    // One-pole low-pass: brightness 1 is raw noise, small values a dull thud.
    float state = 0.0f;
    // Unlike AddVoice this never wraps: whatever runs past the end of the buffer is dropped, and a
    // start beyond the end adds nothing.
    const auto first = static_cast<std::size_t>(start * rate);
    const auto count = static_cast<std::size_t>(length * rate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Moves the state part of the way towards each new random value; at 0.15 it covers 15% of
        // the distance per sample, which smooths out the fast changes. The generator is the
        // caller's, so successive bursts continue its sequence and their order affects the output.
        state += static_cast<float>(brightness) * (noise.Next() - state);
        out[first + i] += static_cast<float>(state * gain * std::exp(-t / decay));
    }
}

void Bell(Buffer& out, int rate, double start, double hz, double decay, double gain) {
    // Inharmonic partials make the ring of a bell instead of a pure beep.
    const double partials[][2] = {{1.0, 1.0}, {2.76, 0.4}, {5.4, 0.2}, {8.9, 0.08}};
    // Higher partials get a shorter decay, so the strike is bright and the tail settles on the
    // base pitch. Five time constants leave under 1% of the level. The top partial is 8.9 times
    // `hz`, so at 48000 Hz a bell must stay below about 2696 Hz to avoid aliasing; the highest
    // used here is 2650.
    for (const auto& p : partials)
        AddVoice(out, rate, start, decay * 5, false, Fixed(hz * p[0]), Sine,
                 Pluck(0.002, decay / p[0], gain * p[1]));
}

// The factor that brings the loudest sample of all `parts` to `peak` (of full scale).
float PeakScale(std::initializer_list<const Buffer*> parts, float peak) {
    // Because the result is rescaled to the measured maximum, the gains in the recipes matter only
    // relative to each other. A loudest sample of 2.5 with a peak of 0.5 gives 0.2.
    float max = 0.0f;
    for (const Buffer* part : parts)
        for (float v : *part)
            max = std::max(max, std::abs(v));
    // Silent or empty parts give 0 instead of a division by zero, and so stay silent.
    return max > 0.0f ? peak / max : 0.0f;
}

engine::WavData ToWav(const Buffer& buffer, int rate, float scale) {
    engine::WavData wav;
    wav.sampleRate = rate;
    wav.channels = 1;
    wav.samples.reserve(buffer.size());
    // Clamping comes before the conversion, so rounding in the scale cannot overflow 16 bits. Full
    // scale is 32767 on both sides; 0.5 becomes 16384.
    for (float v : buffer)
        wav.samples.push_back(
            static_cast<int16_t>(std::lround(std::clamp(v * scale, -1.0f, 1.0f) * 32767.0f)));
    return wav;
}

// One recipe: `name` becomes the file name without its extension, and `seconds` fixes the buffer
// length, so anything `make` adds past that is cut. `make` receives a zeroed buffer and a freshly
// seeded generator.
struct Effect {
    const char* name;
    double seconds;
    float peak; // loudness relative to full scale
    std::function<void(Buffer&, Noise&)> make;
};

std::vector<Effect> Effects() {
    constexpr int R = EFFECT_RATE;
    return {
        {"sound_button", 0.06, 0.55f,
         [](Buffer& b, Noise&) {
             AddVoice(b, R, 0, 0.06, false, Fixed(1800), Sine, Pluck(0.001, 0.012));
             AddVoice(b, R, 0, 0.06, false, Fixed(3600), Sine, Pluck(0.001, 0.006, 0.3));
         }},
        {"sound_cancel", 0.12, 0.5f,
         [](Buffer& b, Noise&) {
             AddVoice(b, R, 0, 0.12, false, Sweep(560, 360, 0.1), Triangle, Pluck(0.003, 0.035));
         }},
        {"sound_start", 0.9, 0.6f,
         [](Buffer& b, Noise&) {
             Bell(b, R, 0.0, Hz(88), 0.18, 0.8);
             Bell(b, R, 0.12, Hz(95), 0.3, 1.0);
         }},
        {"sound_lock", 0.12, 0.5f,
         [](Buffer& b, Noise& n) {
             // Two identical clicks 50 ms apart; only their noise differs, as the second burst
             // continues the generator's sequence.
             for (double at : {0.0, 0.05}) {
                 AddVoice(b, R, at, 0.05, false, Fixed(950), SoftSquare, Pluck(0.001, 0.008));
                 AddNoise(b, R, at, 0.03, 0.4, 0.005, 0.8, n);
             }
         }},
        {"sound_taiko_1", 0.8, 0.9f,
         [](Buffer& b, Noise& n) {
             // The pitch drops for the first 0.25 s and then rests at 58 Hz while the envelope
             // goes on fading. The second voice, an octave higher at the start, dies away much
             // sooner.
             AddVoice(b, R, 0, 0.8, false, Sweep(110, 58, 0.25), Sine, Pluck(0.002, 0.22));
             AddVoice(b, R, 0, 0.8, false, Sweep(220, 120, 0.2), Sine, Pluck(0.002, 0.08, 0.25));
             AddNoise(b, R, 0, 0.1, 0.5, 0.015, 0.15, n);
         }},
        {"sound_hyoushigi", 0.25, 0.75f,
         [](Buffer& b, Noise& n) {
             // Two hard woods struck together: a dry knock with a short hollow ring.
             AddNoise(b, R, 0, 0.02, 0.8, 0.003, 0.9, n);
             AddVoice(b, R, 0, 0.25, false, Fixed(1150), Sine, Pluck(0.0005, 0.025));
             AddVoice(b, R, 0, 0.25, false, Fixed(2470), Sine, Pluck(0.0005, 0.012, 0.5));
             AddVoice(b, R, 0, 0.25, false, Fixed(640), Sine, Pluck(0.0005, 0.02, 0.35));
         }},
        {"sound_cashregister", 1.0, 0.6f,
         [](Buffer& b, Noise& n) {
             AddNoise(b, R, 0.0, 0.05, 0.6, 0.01, 0.5, n);
             AddNoise(b, R, 0.07, 0.05, 0.5, 0.01, 0.3, n);
             Bell(b, R, 0.12, 2100, 0.35, 1.0);
             Bell(b, R, 0.12, 2650, 0.3, 0.6);
         }},
        {"sound_announce", 0.9, 0.5f,
         [](Buffer& b, Noise&) {
             const int notes[] = {72, 76, 79};
             // Notes start 0.14 s apart but last 0.6 s, so they overlap into a chord. The last one
             // ends at 0.88 s, just inside the 0.9 s buffer; a further note would need a longer
             // one.
             for (int i = 0; i < 3; ++i)
                 AddVoice(b, R, 0.14 * i, 0.6, false, Fixed(Hz(notes[i])), Sine, Pluck(0.01, 0.18));
         }},
        {"sound_success", 0.8, 0.55f,
         [](Buffer& b, Noise&) {
             const int notes[] = {84, 88, 91, 96};
             for (int i = 0; i < 4; ++i)
                 AddVoice(b, R, 0.07 * i, 0.5, false, Fixed(Hz(notes[i])), Triangle, Pluck(0.004, 0.12));
         }},
        {"sound_failed", 0.7, 0.45f,
         [](Buffer& b, Noise&) {
             AddVoice(b, R, 0.0, 0.3, false, Fixed(Hz(67)), SoftSquare, Pluck(0.005, 0.12));
             AddVoice(b, R, 0.2, 0.5, false, Fixed(Hz(63)), SoftSquare, Pluck(0.005, 0.18));
         }},
        {"sound_popup", 0.14, 0.5f,
         [](Buffer& b, Noise&) {
             AddVoice(b, R, 0, 0.14, false, Sweep(420, 1300, 0.09), Sine, Pluck(0.004, 0.04));
         }},
        {"sound_pinpon", 1.0, 0.55f,
         [](Buffer& b, Noise&) {
             Bell(b, R, 0.0, Hz(76), 0.25, 1.0);
             Bell(b, R, 0.32, Hz(72), 0.35, 1.0);
         }},
        {"sound_disappearance", 0.6, 0.5f,
         [](Buffer& b, Noise& n) {
             // The envelope length equals the voice length, so the release runs from 0.3 s to
             // exactly zero at 0.6 s.
             AddVoice(b, R, 0, 0.6, false, Sweep(1600, 180, 0.55), Triangle, Held(0.6, 0.01, 0.3, 1.0));
             AddNoise(b, R, 0, 0.6, 0.2, 0.2, 0.7, n);
         }},
        {"sound_battle_000", 0.2, 0.8f,
         [](Buffer& b, Noise& n) {
             AddNoise(b, R, 0, 0.12, 1.0, 0.03, 0.6, n);
             AddVoice(b, R, 0, 0.2, false, Sweep(180, 90, 0.1), Sine, Pluck(0.001, 0.05));
         }},
        {"sound_battle_008", 0.28, 0.7f,
         [](Buffer& b, Noise& n) {
             // A slash: bright noise whose colour sweeps up, with a thin ringing edge.
             AddNoise(b, R, 0, 0.25, 0.9, 0.07, 0.95, n);
             // The rise in pitch comes from this sine alone; the brightness of a noise burst is
             // fixed for the whole call.
             AddVoice(b, R, 0, 0.25, false, Sweep(2500, 5200, 0.15), Sine, Pluck(0.01, 0.05, 0.3));
         }},
        {"sound_battle_009", 0.45, 0.9f,
         [](Buffer& b, Noise& n) {
             AddNoise(b, R, 0, 0.3, 1.0, 0.08, 0.35, n);
             AddVoice(b, R, 0, 0.45, false, Sweep(120, 45, 0.3), Sine, Pluck(0.001, 0.12));
         }},
        {"sound_heal_1", 0.9, 0.5f,
         [](Buffer& b, Noise&) {
             const int notes[] = {79, 83, 86, 91, 95};
             for (int i = 0; i < 5; ++i) {
                 // Wobbles the pitch by 0.6% either way, six times a second. The base frequency is
                 // computed once, in the capture, rather than for every sample.
                 auto vibrato = [hz = Hz(notes[i])](double t) {
                     return hz * (1 + 0.006 * std::sin(2 * PI * 6 * t));
                 };
                 AddVoice(b, R, 0.08 * i, 0.5, false, vibrato, Sine, Pluck(0.02, 0.15));
             }
         }},
        {"sound_encounting", 0.6, 0.55f,
         [](Buffer& b, Noise&) {
             // Each pulse lasts 0.12 s and they start 0.13 s apart, which leaves a 10 ms gap so
             // they are heard separately.
             for (int i = 0; i < 3; ++i) {
                 AddVoice(b, R, 0.13 * i, 0.12, false, Fixed(Hz(81)), SoftSquare,
                          Held(0.12, 0.003, 0.04, 1.0));
                 AddVoice(b, R, 0.13 * i, 0.12, false, Fixed(Hz(76)), SoftSquare,
                          Held(0.12, 0.003, 0.04, 0.6));
             }
         }},
        {"sound_levelup", 1.3, 0.6f,
         [](Buffer& b, Noise&) {
             const int run[] = {72, 76, 79, 84};
             for (int i = 0; i < 4; ++i)
                 AddVoice(b, R, 0.09 * i, 0.3, false, Fixed(Hz(run[i])), Triangle, Pluck(0.004, 0.09));
             // The chord enters at 0.4 s, after the last note of the run has started at 0.27 s,
             // and its 0.9 s end exactly with the 1.3 s buffer.
             for (int note : {84, 88, 91})
                 AddVoice(b, R, 0.4, 0.9, false, Fixed(Hz(note)), Triangle, Held(0.9, 0.01, 0.6, 0.7));
         }},
    };
}

// A short tune: chords one per bar, a bass on the root, a melody of (note, beats) pairs, and for
// the battle a drum kit. Intro and loop are rendered separately; the loop wraps its note tails to
// its own start so that it repeats without a click.
struct Tune {
    const char* name;
    double bpm;
    int introBars;
    // Also sets the loop's length, one bar of four beats per chord. No chord may be empty, and its
    // first note must be the root because the bass is taken from it.
    std::vector<std::vector<int>> chords;       // loop bars, chord notes (MIDI)
    // The beats should add up to four per bar. A longer loop melody would wrap over its own
    // beginning, a longer intro melody would be cut off, and a shorter one leaves the end without
    // a lead.
    std::vector<std::pair<int, double>> melody; // loop melody; note 0 is a rest
    std::vector<std::pair<int, double>> introMelody;
    bool drums;
    double (*lead)(double);
};

Buffer RenderPart(const Tune& tune, bool isLoop) {
    constexpr int R = MUSIC_RATE;
    const double beat = 60.0 / tune.bpm;
    const int bars = isLoop ? static_cast<int>(tune.chords.size()) : tune.introBars;
    // Four beats per bar, converted to samples: at 148 bpm a beat is about 0.405 s, so eight bars
    // take 415135 samples.
    Buffer out(static_cast<std::size_t>(bars * 4 * beat * R), 0.0f);
    Noise noise;
    for (int bar = 0; bar < bars; ++bar) {
        // The intro has no chords of its own and alternates between the first two of the loop, so
        // a tune with two or more intro bars needs at least two chords.
        const std::vector<int>& chord = tune.chords[static_cast<std::size_t>(isLoop ? bar : bar % 2)];
        const double at = bar * 4 * beat;
        for (int note : chord)
            AddVoice(out, R, at, 4 * beat, isLoop, Fixed(Hz(note)), Sine, Held(4 * beat, 0.08, 0.4, 0.10));
        for (int b = 0; b < 4; ++b) {
            // One octave below the chord's root. It is struck on every beat, louder on the first
            // and third.
            const int bass = chord.front() - 12;
            AddVoice(out, R, at + b * beat, beat, isLoop, Fixed(Hz(bass)), Triangle,
                     Pluck(0.01, beat * 0.6, b % 2 == 0 ? 0.30 : 0.2));
            // The intro stays without drums even when the tune has them. The low sweep falls on
            // every beat, the short bright hiss halfway between beats, and the longer noise burst
            // on the second and fourth beats.
            if (tune.drums && isLoop) {
                AddVoice(out, R, at + b * beat, 0.25, true, Sweep(120, 50, 0.12), Sine,
                         Pluck(0.001, 0.07, 0.45));
                AddNoise(out, R, at + (b + 0.5) * beat, 0.05, 0.12, 0.015, 0.95, noise);
                if (b % 2 == 1) AddNoise(out, R, at + b * beat, 0.15, 0.25, 0.05, 0.6, noise);
            }
        }
    }
    const auto& melody = isLoop ? tune.melody : tune.introMelody;
    double t = 0.0;
    for (const auto& [note, beats] : melody) {
        // A rest must be skipped here, as Hz(0) is a real pitch of about 8 Hz that would be mixed
        // in and counted in the peak. Time still advances below.
        if (note != 0)
            AddVoice(out, R, t, beats * beat, isLoop, Fixed(Hz(note)), tune.lead,
                     Held(beats * beat, 0.01, std::min(0.15, beats * beat * 0.5), 0.22));
        t += beats * beat;
    }
    return out;
}

// Each loop melody adds up to 32 beats, matching its eight chords, and each intro melody to four
// beats per intro bar: 8, 4 and 8. Keep these sums when changing notes or chords.
std::vector<Tune> Tunes() {
    return {
        // Calm and wide, C major at a walking pace.
        {"bgm_title",
         84,
         2,
         {{60, 64, 67},
          {57, 60, 64},
          {53, 57, 60},
          {55, 59, 62},
          {60, 64, 67},
          {57, 60, 64},
          {53, 57, 60},
          {55, 59, 62}},
         {{76, 2}, {79, 1}, {77, 1}, {76, 2}, {72, 2}, {74, 1.5}, {72, 0.5}, {69, 2}, {65, 2}, {69, 1},
          {72, 1}, {71, 3}, {0, 1},  {76, 2}, {79, 1}, {81, 1},   {79, 2},   {76, 2}, {74, 1}, {72, 3}},
         {{67, 2}, {72, 2}, {71, 2}, {0, 2}},
         false,
         Sine},
        // Light and busy, F major.
        {"bgm_menu",
         112,
         1,
         {{53, 57, 60},
          {58, 62, 65},
          {60, 64, 67},
          {53, 57, 60},
          {50, 53, 57},
          {58, 62, 65},
          {60, 64, 67},
          {53, 57, 60}},
         {{72, 1}, {74, 0.5}, {76, 0.5}, {77, 1}, {76, 1}, {74, 1}, {70, 1}, {74, 2}, {72, 1},
          {76, 1}, {79, 1},   {76, 1},   {77, 4}, {74, 1}, {72, 1}, {69, 1}, {74, 1}, {70, 1},
          {74, 1}, {77, 2},   {76, 1},   {79, 1}, {76, 1}, {72, 1}, {77, 4}},
         {{72, 1}, {69, 1}, {67, 2}},
         false,
         Triangle},
        // Driving A minor with drums.
        {"bgm_battle",
         148,
         2,
         {{57, 60, 64},
          {53, 57, 60},
          {55, 59, 62},
          {52, 56, 59},
          {57, 60, 64},
          {53, 57, 60},
          {50, 53, 57},
          {52, 56, 59}},
         {{69, 0.5}, {72, 0.5}, {76, 1},   {74, 0.5}, {72, 0.5}, {71, 1}, {72, 1}, {69, 1},
          {65, 1},   {69, 1},   {74, 1},   {72, 1},   {71, 1},   {74, 1}, {79, 2}, {76, 2},
          {68, 2},   {71, 2},   {69, 0.5}, {72, 0.5}, {76, 1},   {81, 1}, {79, 1}, {77, 1},
          {76, 1},   {74, 1},   {72, 1},   {74, 1},   {77, 1},   {76, 1}, {71, 1}},
         {{64, 1}, {64, 1}, {64, 0.5}, {64, 0.5}, {0, 1}, {68, 1}, {68, 1}, {68, 0.5}, {68, 0.5}, {0, 1}},
         true,
         SoftSquare},
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: placeholder_sound <output assets folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path out = std::filesystem::path(argv[1]) / "Audios";
        // The samples are binary, so the view is built with an explicit size; zero bytes inside
        // the data do not end it.
        auto write = [&](const std::string& name, const engine::WavData& wav) {
            const std::vector<uint8_t> bytes = engine::Wav::Encode(wav);
            GameDataBuilder::WriteIfChanged(
                out / (name + ".wav"),
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        };
        for (const Effect& effect : Effects()) {
            Buffer buffer(static_cast<std::size_t>(effect.seconds * EFFECT_RATE), 0.0f);
            // A new generator for each effect keeps its output independent of the others, so
            // effects can be added or reordered without changing existing files.
            Noise noise;
            effect.make(buffer, noise);
            // Fade the last few milliseconds so a cut tail never clicks.
            const std::size_t fade = std::min<std::size_t>(buffer.size(), EFFECT_RATE / 200);
            // Counts back from the end: the last sample is multiplied by 0, the one before by
            // 1/240, over 240 samples or 5 ms. It runs before the peak is measured. The tunes get
            // no such fade, since it would leave a dip at the point where the loop repeats.
            for (std::size_t i = 0; i < fade; ++i)
                buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
            write(effect.name, ToWav(buffer, EFFECT_RATE, PeakScale({&buffer}, effect.peak)));
        }
        for (const Tune& tune : Tunes()) {
            const Buffer intro = RenderPart(tune, false);
            const Buffer loop = RenderPart(tune, true);
            // One scale for both parts, so the loop is as loud as the intro before it.
            const float scale = PeakScale({&intro, &loop}, 0.5f);
            write(std::string(tune.name) + "_intro", ToWav(intro, MUSIC_RATE, scale));
            write(std::string(tune.name) + "_loop", ToWav(loop, MUSIC_RATE, scale));
        }
        return 0;
    } catch (const std::exception& e) {
        // Any standard exception ends the run with status 1, distinct from 2 for wrong arguments.
        // Files written before the failure stay in place.
        std::cerr << "placeholder_sound: " << e.what() << "\n";
        return 1;
    }
}
