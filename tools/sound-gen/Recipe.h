#pragma once
// Recipe: the parsed form of one sound in content/audio/*.json. Plain data, no
// behaviour; RecipeReader fills it (and checks every value), Synth renders it.
//
// Times inside an instrument (envelope, pitch envelope, echo, reverb) are in
// seconds. Note starts, note lengths and the sound's length are in beats when the
// sound has a tempo, otherwise in seconds.
#include <cstdint>
#include <string>
#include <vector>

namespace SoundGen {

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct OscillatorSpec {
    Wave wave = Wave::Sine;
    double ratio = 1.0;  // frequency multiplier of the note's pitch
    double detune = 0.0; // cents
    double gain = 1.0;
    double width = 0.5; // pulse width (Pulse only)
};

// Gate-driven ADSR. Attack is linear; decay and release follow a power curve
// that lands exactly on their targets, so a released note ends in true silence.
struct EnvelopeSpec {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.05;
    double curve = 3.0;
};

struct FilterSpec {
    FilterType type = FilterType::None;
    double cutoff = 1000.0;  // Hz at the note's start
    double cutoffEnd = 0.0;  // Hz at the end of the gate; 0: no sweep
    double envOctaves = 0.0; // extra octaves at the envelope's peak
    double q = 0.707;
};

struct InstrumentSpec {
    std::vector<OscillatorSpec> oscillators;
    EnvelopeSpec envelope;
    FilterSpec filter;
    double sweep = 0.0;          // semitones glided over the gate
    double pitchDrop = 0.0;      // semitones above the note at its start, decaying away
    double pitchDropTime = 0.02; // seconds, time constant of that decay
    double vibratoRate = 0.0;    // Hz
    double vibratoDepth = 0.0;   // cents
};

struct NoteEvent {
    double start = 0.0;              // beats or seconds
    double length = 0.0;             // gate length, beats or seconds
    std::vector<double> frequencies; // Hz; several for a chord
    double velocity = 1.0;
};

struct EchoSpec {
    bool enabled = false;
    double time = 0.25;
    double feedback = 0.3;
    double mix = 0.25;
    double damp = 0.3; // 0: bright repeats, 1: dull
};

struct ReverbSpec {
    bool enabled = false;
    double size = 0.6; // 0..1
    double damp = 0.4;
    double mix = 0.25;
};

struct LayerSpec {
    InstrumentSpec instrument;
    double gain = 1.0;
    std::vector<NoteEvent> notes; // already expanded (patterns and repeats)
    EchoSpec echo;                // on this layer alone, before mixing
    ReverbSpec reverb;
};

struct SoundRecipe {
    std::string name;       // asset name of the generated WAV
    std::string sourceFile; // recipe file it came from (for messages)
    int sampleRate = 22050;
    double tempo = 0.0;      // beats per minute; 0: times in seconds
    double length = 0.0;     // beats or seconds
    bool loop = false;       // tails wrap round so the end meets the start
    double loudness = -18.0; // target gated RMS, dBFS
    double edgeFade = 0.003; // seconds faded at both ends
    uint64_t seed = 1;
    std::vector<LayerSpec> layers;
    EchoSpec echo;
    ReverbSpec reverb;

    double SecondsPerUnit() const { return tempo > 0.0 ? 60.0 / tempo : 1.0; }
    double LengthSeconds() const { return length * SecondsPerUnit(); }
    size_t FrameCount() const;
};

} // namespace SoundGen
