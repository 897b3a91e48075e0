/*
 * Builds a sound by summing voices into one buffer and then processing that buffer as a whole.
 * Render walks layers, notes and chord frequencies; each frequency becomes one RenderVoice call,
 * which combines oscillators, filter and envelope and adds the result to its target. Sound-wide
 * effects follow, then the DC blocker, and the edge fades come last. The buffer is sized once from
 * the recipe: a voice running past its end wraps round in a loop and is cut in a one-shot.
 */
#include "tools/sound-gen/Synth.h"

#include <algorithm>
#include <cmath>

#include "tools/sound-gen/Echo.h"
#include "tools/sound-gen/Reverb.h"
#include "tools/sound-gen/Rng.h"
#include "tools/sound-gen/Svf.h"

namespace SoundGen {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
constexpr int kControlBlock = 16; // samples between pitch/filter updates

// Band-limited step correction for saw and square edges (PolyBLEP), so the
// bright waves do not alias into whistles at 22 kHz.
double PolyBlep(double t, double dt) {
    // t is the phase in cycles and dt the phase step per sample, so the correction touches just
    // the samples next to an edge. It runs from -1 at t = 0 back to 0 at t = dt, and mirrors that
    // before the wrap.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// One running waveform of a voice. The phase is counted in cycles, 0 to 1, and carries over
// between calls, so a changing pitch bends the wave without a click.
class Oscillator {
public:
    Oscillator(const OscillatorSpec& spec, uint64_t seed) : m_spec(spec), m_rng(seed) {
        // detune is in cents, 1200 to the octave: detune 1200 with ratio 1 doubles the frequency.
        m_detune = std::pow(2.0, spec.detune / 1200.0) * spec.ratio;
    }
    // freq in Hz of the note; dtBase = freq / sampleRate.
    double Next(double dtBase) {
        const double dt = dtBase * m_detune;
        // Noise leaves before the phase and Nyquist steps, so the note's pitch has no effect on
        // it.
        if (m_spec.wave == Wave::Noise) return m_rng.Bipolar() * m_spec.gain;
        if (dt >= 0.5) return 0.0; // above Nyquist: silent rather than aliased
        double v = 0.0;
        switch (m_spec.wave) {
        case Wave::Sine: v = std::sin(kTwoPi * m_phase); break;
        case Wave::Triangle: v = 1.0 - 4.0 * std::fabs(m_phase - 0.5); break;
        case Wave::Saw: v = 2.0 * m_phase - 1.0 - PolyBlep(m_phase, dt); break;
        case Wave::Square:
        case Wave::Pulse: {
            // A pulse has two edges: up at phase 0 and down at phase w. t2 is the phase measured
            // from the second edge, so with w = 0.25 a phase of 0.1 becomes 0.85.
            const double w = m_spec.wave == Wave::Square ? 0.5 : m_spec.width;
            v = (m_phase < w ? 1.0 : -1.0) + PolyBlep(m_phase, dt);
            double t2 = m_phase - w;
            if (t2 < 0.0) t2 += 1.0;
            v -= PolyBlep(t2, dt);
            break;
        }
        case Wave::Noise: break;
        }
        m_phase += dt;
        // One subtraction is enough because dt is below 0.5 here.
        if (m_phase >= 1.0) m_phase -= 1.0;
        return v * m_spec.gain;
    }

private:
    OscillatorSpec m_spec;
    Rng m_rng;
    double m_detune = 1.0;
    double m_phase = 0.0;
};

double EnvelopeAt(const EnvelopeSpec& e, double t, double gate) {
    auto held = [&](double u) {
        if (u < e.attack) return u / e.attack;
        const double x = (u - e.attack) / e.decay;
        if (x >= 1.0) return e.sustain;
        return e.sustain + (1.0 - e.sustain) * std::pow(1.0 - x, e.curve);
    };
    if (t < gate) return held(t);
    const double x = (t - gate) / e.release;
    if (x >= 1.0) return 0.0;
    // The release starts from the level reached at the gate, so a note let go halfway through a
    // linear attack falls from 0.5 rather than jumping to full level.
    return held(gate) * std::pow(1.0 - x, e.curve);
}

// Samples a note lasts: until its release ends, or until a percussive
// envelope (no sustain) has decayed away.
double NoteSeconds(const EnvelopeSpec& e, double gate) {
    // The result is in seconds. With gate 1, release 0.5, attack 0.01, decay 0.2 and no sustain it
    // is 0.21 instead of 1.5, which saves rendering silence.
    double s = gate + e.release;
    if (e.sustain == 0.0) s = std::min(s, e.attack + e.decay);
    return s;
}

// Adds one voice to out from startFrame on. It must add rather than assign, because notes overlap
// and a wrapped tail lands on frames that already hold sound.
void RenderVoice(const InstrumentSpec& ins, double freq, double gateSec, double amp, int rate, uint64_t seed,
                 std::vector<float>& out, size_t startFrame, bool loop) {
    const size_t n = out.size();
    const size_t frames = static_cast<size_t>(std::ceil(NoteSeconds(ins.envelope, gateSec) * rate));
    std::vector<Oscillator> oscs;
    oscs.reserve(ins.oscillators.size());
    // Mixing in the index gives two noise oscillators of one voice different streams.
    for (size_t i = 0; i < ins.oscillators.size(); ++i) oscs.emplace_back(ins.oscillators[i], Rng::Mix(seed, i));
    Svf filter;
    const bool pitchMoves = ins.sweep != 0.0 || ins.pitchDrop != 0.0 || ins.vibratoDepth != 0.0;
    const bool cutoffMoves = ins.filter.type != FilterType::None &&
                             (ins.filter.cutoffEnd > 0.0 || ins.filter.envOctaves != 0.0);
    // The sweep is held in octaves so that it moves evenly in pitch: 400 Hz to 1600 Hz is 2, and
    // halfway through the filter sits at 800 Hz.
    const double sweepEnd = ins.filter.cutoffEnd > 0.0 ? std::log2(ins.filter.cutoffEnd / ins.filter.cutoff) : 0.0;
    if (ins.filter.type != FilterType::None) filter.Set(ins.filter.type, ins.filter.cutoff, ins.filter.q, rate);
    double dt = freq / rate;
    for (size_t i = 0; i < frames; ++i) {
        size_t at = startFrame + i;
        if (at >= n) {
            if (!loop) break;
            // The modulo, rather than one subtraction, lets a tail longer than the whole loop go
            // round more than once.
            at %= n;
        }
        const double t = static_cast<double>(i) / rate;
        const double env = EnvelopeAt(ins.envelope, t, gateSec);
        if (i % kControlBlock == 0) {
            // Sweeps are complete when the note is let go and hold their end value through the
            // release.
            const double through = std::min(1.0, t / gateSec);
            if (pitchMoves) {
                // Offsets add up in semitones, 12 to a doubling of the frequency; vibratoDepth is
                // in cents, hence the division by 100.
                double semis = ins.sweep * through + ins.pitchDrop * std::exp(-t / ins.pitchDropTime);
                if (ins.vibratoDepth != 0.0) semis += ins.vibratoDepth / 100.0 * std::sin(kTwoPi * ins.vibratoRate * t);
                dt = freq * std::exp2(semis / 12.0) / rate;
            }
            if (cutoffMoves)
                filter.Set(ins.filter.type,
                           ins.filter.cutoff * std::exp2(sweepEnd * through + ins.filter.envOctaves * env),
                           ins.filter.q, rate);
        }
        double v = 0.0;
        for (Oscillator& o : oscs) v += o.Next(dt);
        v = filter.Process(v);
        out[at] += static_cast<float>(v * env * amp);
    }
}

// Removes DC and sub-audible rumble (one-pole high-pass near 20 Hz).
void DcBlock(std::vector<float>& s, int rate, bool loop) {
    const double r = 1.0 - kTwoPi * 20.0 / rate;
    double x1 = 0.0, y1 = 0.0;
    // A loop's second pass must filter the original input again, not the first pass's output. It
    // starts from the filter state left at the ring's end, so the seam has no settling transient.
    const std::vector<float> in = s;
    for (int pass = 0; pass < (loop ? 2 : 1); ++pass)
        for (size_t i = 0; i < in.size(); ++i) {
            const double y = in[i] - x1 + r * y1;
            x1 = in[i];
            y1 = y;
            s[i] = static_cast<float>(y);
        }
}

} // namespace

std::vector<float> Synth::Render(const SoundRecipe& recipe) {
    std::vector<float> out(recipe.FrameCount(), 0.f);
    if (out.empty()) return out;
    const double unit = recipe.SecondsPerUnit();
    const int rate = recipe.sampleRate;
    std::vector<float> scratch;
    for (size_t l = 0; l < recipe.layers.size(); ++l) {
        const LayerSpec& layer = recipe.layers[l];
        // A layer with its own effects is rendered apart and mixed in afterwards.
        const bool own = layer.echo.enabled || layer.reverb.enabled;
        if (own) scratch.assign(out.size(), 0.f);
        std::vector<float>& target = own ? scratch : out;
        for (size_t k = 0; k < layer.notes.size(); ++k) {
            const NoteEvent& note = layer.notes[k];
            const size_t start = static_cast<size_t>(std::llround(note.start * unit * rate));
            if (start >= out.size()) continue;
            // Chord notes share the level so a chord is as loud as a single note's layer gain.
            const double amp = layer.gain * note.velocity / std::sqrt(static_cast<double>(note.frequencies.size()));
            for (size_t f = 0; f < note.frequencies.size(); ++f) {
                // The seed depends on the sound, layer, note and chord position, so reordering
                // notes changes their noise. The step of 64 keeps the numbers distinct for chords
                // of up to 64 frequencies.
                const uint64_t seed = Rng::Mix(Rng::Mix(recipe.seed, l), k * 64 + f);
                RenderVoice(layer.instrument, note.frequencies[f], note.length * unit, amp, rate, seed, target, start,
                            recipe.loop);
            }
        }
        if (own) {
            // Echo runs first, so the repeats get reverberation too.
            Echo::Apply(scratch, rate, layer.echo, recipe.loop);
            Reverb::Apply(scratch, rate, layer.reverb, recipe.loop);
            for (size_t i = 0; i < out.size(); ++i) out[i] += scratch[i];
        }
    }
    Echo::Apply(out, rate, recipe.echo, recipe.loop);
    Reverb::Apply(out, rate, recipe.reverb, recipe.loop);
    DcBlock(out, rate, recipe.loop);

    // Raised-cosine fades at both ends: a one-shot starts and stops in silence, and a
    // loop's seam lands on zero from both sides.
    const size_t fade = std::min(out.size() / 2, static_cast<size_t>(recipe.edgeFade * rate));
    // The fades come after every other step, so nothing can move the ends off zero again: g is 0
    // at i = 0. Capping fade at half the length keeps the two ends from overlapping.
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(0.5 - 0.5 * std::cos(3.14159265358979323846 * i / fade));
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
    return out;
}

} // namespace SoundGen
