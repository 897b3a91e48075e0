/*
 * Turns JSON sound recipes into SoundRecipe values, checking ranges and expanding patterns,
 * arpeggios and repeats into flat note lists. ReadFolder passes its .json files in sorted order to
 * ReadText, which hands the sounds one by one to ReadSound; that reads the header values, then
 * calls ReadLayer and, through it, ReadInstrument. Bad values are not thrown: the helpers append a
 * message to one shared error list and carry on with a fallback, so a single run can report many
 * mistakes. Success is judged by whether that list grew. A sound's rate, tempo and length must be
 * settled before its layers are read, because notes are checked against them.
 */
#include "tools/sound-gen/RecipeReader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace SoundGen {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Applied to the length after conversion to seconds, so it caps the frame count whatever the
// tempo: 120 s at 44100 Hz is 5,292,000 frames.
constexpr double kMaxSeconds = 120.0;

// Collects problems under a path such as "layers[1].instrument.env".
class Ctx {
public:
    // Keeps a reference to the caller's error list, which must outlive this object. The prefix is
    // fixed here, so whatever identifies the sound has to be known before construction.
    Ctx(std::vector<std::string>& errors, std::string prefix) : m_errors(errors), m_prefix(std::move(prefix)) {}
    // An empty where aims the message at the prefix itself. Otherwise the path goes between the
    // two, giving for example: file.json: sound "hit": layers[0].gain: must be a number.
    void Fail(const std::string& where, const std::string& what) {
        m_errors.push_back(m_prefix + (where.empty() ? "" : where + ": ") + what);
        ++m_count;
    }
    // Failures reported through this object alone. The error list may already hold messages from
    // earlier files or sounds, so its size cannot answer whether the current sound is good.
    int Count() const { return m_count; }

private:
    std::vector<std::string>& m_errors;
    std::string m_prefix;
    int m_count = 0;
};

// The empty path stands for the top level, where a key is shown without a leading dot.
std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// Reports a misspelt key, which would otherwise go unnoticed while the lookup for the right name
// quietly took its default. The loop does not stop at the first hit, so several typos in one
// object show up together.
void CheckKeys(const json& obj, std::initializer_list<const char*> allowed, const std::string& path, Ctx& ctx) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
            ctx.Fail(Join(path, it.key()), "unknown key");
    }
}

// Both limits are inclusive. The default is returned as it is, without a range check, so a caller
// that computes one must make sure it makes sense. A wrong type or an out-of-range value also
// yields the default, after recording the failure, which lets reading go on with a usable number.
double Num(const json& obj, const char* key, double def, double lo, double hi, const std::string& path, Ctx& ctx) {
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    if (!it->is_number()) {
        ctx.Fail(Join(path, key), "must be a number");
        return def;
    }
    const double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) {
        std::ostringstream s;
        s << "must be between " << lo << " and " << hi << " (is " << v << ")";
        ctx.Fail(Join(path, key), s.str());
        return def;
    }
    return v;
}

bool Bool(const json& obj, const char* key, bool def, const std::string& path, Ctx& ctx) {
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    if (!it->is_boolean()) {
        ctx.Fail(Join(path, key), "must be true or false");
        return def;
    }
    return it->get<bool>();
}

// Null means either absent, which is no error, or of the wrong type, which has been reported by
// then; callers can treat both as "leave the defaults". The pointer refers into obj and lasts only
// as long as obj does.
const json* Obj(const json& obj, const char* key, const std::string& path, Ctx& ctx) {
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    if (!it->is_object()) {
        ctx.Fail(Join(path, key), "must be an object");
        return nullptr;
    }
    return &*it;
}

// Leaves w untouched when the name is unknown, so the caller's default survives. The match is
// exact and case-sensitive.
bool ParseWave(const std::string& s, Wave& w) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                                       {"saw", Wave::Saw},     {"square", Wave::Square},
                                                       {"pulse", Wave::Pulse}, {"noise", Wave::Noise}};
    auto it = kWaves.find(s);
    if (it == kWaves.end()) return false;
    w = it->second;
    return true;
}

bool ParseFilter(const std::string& s, FilterType& t) {
    static const std::map<std::string, FilterType> kTypes = {{"none", FilterType::None},
                                                             {"lowpass", FilterType::LowPass},
                                                             {"highpass", FilterType::HighPass},
                                                             {"bandpass", FilterType::BandPass}};
    auto it = kTypes.find(s);
    if (it == kTypes.end()) return false;
    t = it->second;
    return true;
}

// Serves both a layer and the whole sound. The mere presence of the object switches the effect on,
// so "echo": {} gives an enabled echo with the values preset in EchoSpec; the values already in
// the structs act as the defaults.
void ReadEffects(const json& j, const std::string& path, EchoSpec& echo, ReverbSpec& reverb, Ctx& ctx) {
    if (const json* e = Obj(j, "echo", path, ctx)) {
        const std::string p = Join(path, "echo");
        CheckKeys(*e, {"time", "feedback", "mix", "damp"}, p, ctx);
        echo.enabled = true;
        echo.time = Num(*e, "time", echo.time, 0.01, 2.0, p, ctx);
        // The top of the range stays under 1, the point at which a feedback loop stops dying away.
        echo.feedback = Num(*e, "feedback", echo.feedback, 0.0, 0.9, p, ctx);
        echo.mix = Num(*e, "mix", echo.mix, 0.0, 1.0, p, ctx);
        echo.damp = Num(*e, "damp", echo.damp, 0.0, 1.0, p, ctx);
    }
    if (const json* r = Obj(j, "reverb", path, ctx)) {
        const std::string p = Join(path, "reverb");
        CheckKeys(*r, {"size", "damp", "mix"}, p, ctx);
        reverb.enabled = true;
        reverb.size = Num(*r, "size", reverb.size, 0.0, 1.0, p, ctx);
        reverb.damp = Num(*r, "damp", reverb.damp, 0.0, 1.0, p, ctx);
        reverb.mix = Num(*r, "mix", reverb.mix, 0.0, 1.0, p, ctx);
    }
}

// Returns whatever could be read even after failures; the caller learns of them only through ctx.
// Named and inline instruments both come through here, differing just in the path used for
// messages.
InstrumentSpec ReadInstrument(const json& j, const std::string& path, Ctx& ctx) {
    InstrumentSpec ins;
    if (!j.is_object()) {
        ctx.Fail(path, "an instrument must be an object");
        return ins;
    }
    CheckKeys(j, {"osc", "env", "filter", "sweep", "pitchDrop", "pitchDropTime", "vibrato"}, path, ctx);
    auto osc = j.find("osc");
    if (osc == j.end() || !osc->is_array() || osc->empty()) {
        ctx.Fail(Join(path, "osc"), "must list at least one oscillator");
    } else {
        for (size_t i = 0; i < osc->size(); ++i) {
            const json& o = (*osc)[i];
            const std::string p = Join(path, "osc[" + std::to_string(i) + "]");
            if (!o.is_object()) {
                ctx.Fail(p, "must be an object");
                continue;
            }
            CheckKeys(o, {"wave", "ratio", "detune", "gain", "width"}, p, ctx);
            // A fresh spec for each entry, so nothing carries over from the previous oscillator.
            OscillatorSpec spec;
            auto w = o.find("wave");
            // The tests must stay in this order: the iterator is checked before it is followed,
            // and the type before get, which throws on a value that is not a string.
            if (w == o.end() || !w->is_string() || !ParseWave(w->get<std::string>(), spec.wave))
                ctx.Fail(Join(p, "wave"), "must be one of sine, triangle, saw, square, pulse, noise");
            spec.ratio = Num(o, "ratio", 1.0, 0.01, 16.0, p, ctx);
            spec.detune = Num(o, "detune", 0.0, -1200.0, 1200.0, p, ctx);
            spec.gain = Num(o, "gain", 1.0, 0.0, 4.0, p, ctx);
            spec.width = Num(o, "width", 0.5, 0.05, 0.95, p, ctx);
            ins.oscillators.push_back(spec);
        }
    }
    if (const json* e = Obj(j, "env", path, ctx)) {
        const std::string p = Join(path, "env");
        CheckKeys(*e, {"attack", "decay", "sustain", "release", "curve"}, p, ctx);
        // A start or stop faster than 1 ms is a click, whatever the recipe wants.
        ins.envelope.attack = Num(*e, "attack", ins.envelope.attack, 0.001, 20.0, p, ctx);
        ins.envelope.decay = Num(*e, "decay", ins.envelope.decay, 0.001, 20.0, p, ctx);
        ins.envelope.sustain = Num(*e, "sustain", ins.envelope.sustain, 0.0, 1.0, p, ctx);
        ins.envelope.release = Num(*e, "release", ins.envelope.release, 0.001, 20.0, p, ctx);
        ins.envelope.curve = Num(*e, "curve", ins.envelope.curve, 0.5, 8.0, p, ctx);
    }
    if (const json* f = Obj(j, "filter", path, ctx)) {
        const std::string p = Join(path, "filter");
        CheckKeys(*f, {"type", "cutoff", "cutoffEnd", "envOctaves", "q"}, p, ctx);
        auto t = f->find("type");
        if (t == f->end() || !t->is_string() || !ParseFilter(t->get<std::string>(), ins.filter.type))
            ctx.Fail(Join(p, "type"), "must be one of none, lowpass, highpass, bandpass");
        ins.filter.cutoff = Num(*f, "cutoff", ins.filter.cutoff, 20.0, 20000.0, p, ctx);
        ins.filter.cutoffEnd = Num(*f, "cutoffEnd", 0.0, 0.0, 20000.0, p, ctx);
        // The range above has to start at 0 to admit "no sweep", which also lets in values such as
        // 10. This closes the gap between 0 and 20.
        if (ins.filter.cutoffEnd != 0.0 && ins.filter.cutoffEnd < 20.0)
            ctx.Fail(Join(p, "cutoffEnd"), "must be 0 or at least 20");
        ins.filter.envOctaves = Num(*f, "envOctaves", 0.0, -8.0, 8.0, p, ctx);
        ins.filter.q = Num(*f, "q", ins.filter.q, 0.3, 20.0, p, ctx);
    }
    ins.sweep = Num(j, "sweep", 0.0, -48.0, 48.0, path, ctx);
    ins.pitchDrop = Num(j, "pitchDrop", 0.0, -48.0, 48.0, path, ctx);
    ins.pitchDropTime = Num(j, "pitchDropTime", ins.pitchDropTime, 0.001, 5.0, path, ctx);
    if (const json* v = Obj(j, "vibrato", path, ctx)) {
        const std::string p = Join(path, "vibrato");
        CheckKeys(*v, {"rate", "depth"}, p, ctx);
        // The 5 Hz default applies only when a vibrato object is given. With no depth the pitch
        // still does not move, since depth defaults to 0 cents.
        ins.vibratoRate = Num(*v, "rate", 5.0, 0.0, 20.0, p, ctx);
        ins.vibratoDepth = Num(*v, "depth", 0.0, 0.0, 200.0, p, ctx);
    }
    return ins;
}

// A pitch or a chord: "A4", 440, ["C3", "G3"].
bool ReadPitches(const json& j, std::vector<double>& out) {
    // Accepts a single number or name and nothing else, so a list nested inside a chord is
    // refused.
    auto one = [&](const json& p) {
        double f = 0.0;
        if (p.is_number()) f = p.get<double>();
        else if (p.is_string()) f = RecipeReader::NoteFrequency(p.get<std::string>());
        // NoteFrequency answers 0 for a name it cannot read, so this one test catches bad names as
        // well as zero and negative numbers.
        if (!(f > 0.0) || !std::isfinite(f)) return false;
        out.push_back(f);
        return true;
    };
    if (j.is_array()) {
        if (j.empty()) return false;
        // Pitches read before a bad one stay in out. Callers must treat the contents as unusable
        // when this returns false.
        for (const json& p : j)
            if (!one(p)) return false;
        return true;
    }
    return one(j);
}

// Pattern characters: X accent, x normal, o soft, . rest; spaces and | only
// make the text readable.
bool PatternVelocity(char c, double& v) {
    // A rest is a valid step with velocity 0 and returns true; false is kept for unknown
    // characters. The caller has to skip spaces and bars first, as they would count as unknown
    // here.
    switch (c) {
    case 'X': v = 1.0; return true;
    case 'x': v = 0.8; return true;
    case 'o': v = 0.5; return true;
    case '.': v = 0.0; return true;
    default: return false;
    }
}

// Works in two stages: first it gathers one pass of explicit notes and pattern steps, then it lays
// that pass down repeat times with offsets, transposition and chord changes. Notes and a pattern
// may be used together and then share the same repeats. Of sound, it needs the sample rate and
// length, which must have been checked already.
LayerSpec ReadLayer(const json& j, const std::map<std::string, json>& instruments, const SoundRecipe& sound,
                    const std::string& path, Ctx& ctx) {
    LayerSpec layer;
    if (!j.is_object()) {
        ctx.Fail(path, "a layer must be an object");
        return layer;
    }
    CheckKeys(j,
              {"instrument", "gain", "notes", "pattern", "step", "pitch", "progression", "arp", "noteLength",
               "velocity", "repeat", "every", "offset", "transpose", "echo", "reverb", "note"},
              path, ctx);
    auto ins = j.find("instrument");
    if (ins == j.end()) ctx.Fail(Join(path, "instrument"), "missing");
    else if (ins->is_string()) {
        // Looks up the raw JSON and reads it anew for this layer, so each layer holds its own copy
        // and a faulty instrument is reported under the sound that uses it.
        auto it = instruments.find(ins->get<std::string>());
        if (it == instruments.end())
            ctx.Fail(Join(path, "instrument"), "no instrument named \"" + ins->get<std::string>() + "\" in this file");
        else layer.instrument = ReadInstrument(it->second, "instruments." + it->first, ctx);
    } else layer.instrument = ReadInstrument(*ins, Join(path, "instrument"), ctx);
    layer.gain = Num(j, "gain", 1.0, 0.0, 4.0, path, ctx);

    // One pass of the layer's notes, before repeats.
    std::vector<NoteEvent> base;
    // Length of one pass, in the sound's time unit. It becomes the default distance between
    // repeats.
    double span = 0.0;
    if (auto notes = j.find("notes"); notes != j.end()) {
        if (!notes->is_array()) ctx.Fail(Join(path, "notes"), "must be a list of [start, pitch, length, velocity?]");
        else
            for (size_t i = 0; i < notes->size(); ++i) {
                const json& n = (*notes)[i];
                const std::string p = Join(path, "notes[" + std::to_string(i) + "]");
                // The size test comes before the indexing because reading past the end of a const
                // JSON array is undefined; n[3] is touched only when there are four elements.
                if (!n.is_array() || n.size() < 3 || n.size() > 4 || !n[0].is_number() || !n[2].is_number() ||
                    (n.size() == 4 && !n[3].is_number())) {
                    ctx.Fail(p, "must be [start, pitch, length] or [start, pitch, length, velocity]");
                    continue;
                }
                NoteEvent e;
                e.start = n[0].get<double>();
                e.length = n[2].get<double>();
                e.velocity = n.size() == 4 ? n[3].get<double>() : 1.0;
                if (!ReadPitches(n[1], e.frequencies)) {
                    ctx.Fail(p, "pitch must be a note name (\"A4\"), a frequency in Hz or a list of them");
                    continue;
                }
                if (!(e.start >= 0.0) || !(e.length > 0.0) || !(e.velocity >= 0.0 && e.velocity <= 1.0)) {
                    ctx.Fail(p, "start must be >= 0, length > 0 and velocity between 0 and 1");
                    continue;
                }
                // The latest note end counts, not the last entry in the list, so notes may be
                // written in any order. A note at 0 of length 4 and one at 2 of length 0.5 give a
                // span of 4.
                span = std::max(span, e.start + e.length);
                base.push_back(std::move(e));
            }
    }
    // Pattern steps keep their ordinal; their pitches are chosen per repeat.
    struct Step {
        double start;
        double velocity;
        // Position among the sounding steps, not among all steps. In "X.x" the two hits have
        // ordinals 0 and 1, so an arpeggio does not skip a chord tone over a rest.
        int ordinal;
    };
    std::vector<Step> steps;
    // Stays empty for a layer without a pattern, which the expansion loop uses to skip the step
    // part.
    std::vector<std::vector<double>> chords; // one per repeat, cycled
    bool arp = false, arpDown = false, arpUpDown = false;
    double noteLength = 0.0;
    const bool hasPattern = j.find("pattern") != j.end();
    if (hasPattern) {
        const json& pat = j["pattern"];
        const double step = Num(j, "step", 0.25, 0.001, 64.0, path, ctx);
        // Defaults to the step, so neighbouring hits join without a gap. This is why step has to
        // be read first.
        noteLength = Num(j, "noteLength", step, 0.001, 64.0, path, ctx);
        const double velocity = Num(j, "velocity", 1.0, 0.0, 1.0, path, ctx);
        auto pitch = j.find("pitch");
        auto prog = j.find("progression");
        // The two sides are equal when both keys are missing or both are present; either case is
        // an error because the chord source would be absent or ambiguous.
        if ((pitch == j.end()) == (prog == j.end()))
            ctx.Fail(path, "a pattern needs either \"pitch\" or \"progression\"");
        else if (pitch != j.end()) {
            chords.emplace_back();
            if (!ReadPitches(*pitch, chords.back()))
                ctx.Fail(Join(path, "pitch"), "must be a note name (\"A4\"), a frequency in Hz or a list of them");
        } else if (!prog->is_array() || prog->empty())
            ctx.Fail(Join(path, "progression"), "must be a list of pitches or chords, one per repeat");
        else
            for (size_t i = 0; i < prog->size(); ++i) {
                // A slot is added even if its pitches turn out to be bad, which may leave an empty
                // chord. That does no harm because the recorded failure keeps the expansion below
                // from running.
                chords.emplace_back();
                if (!ReadPitches((*prog)[i], chords.back()))
                    ctx.Fail(Join(path, "progression[" + std::to_string(i) + "]"),
                             "must be a note name, a frequency or a list of them");
            }
        if (auto a = j.find("arp"); a != j.end()) {
            // A value that is not text becomes an empty mode and so falls into the same error as
            // an unknown word. Plain "up" needs no flag of its own.
            const std::string mode = a->is_string() ? a->get<std::string>() : "";
            arp = mode == "up" || mode == "down" || mode == "updown";
            arpDown = mode == "down";
            arpUpDown = mode == "updown";
            if (!arp) ctx.Fail(Join(path, "arp"), "must be up, down or updown");
        }
        if (!pat.is_string()) ctx.Fail(Join(path, "pattern"), "must be text of X x o . (spaces and | are ignored)");
        else {
            int stepIndex = 0, ordinal = 0;
            for (char c : pat.get<std::string>()) {
                if (c == ' ' || c == '|') continue;
                double v = 0.0;
                if (!PatternVelocity(c, v)) {
                    ctx.Fail(Join(path, "pattern"), std::string("unknown step '") + c + "'");
                    break;
                }
                // The test looks at the character's own velocity, not at the product, so a layer
                // velocity of 0 silences hits without turning them into rests or shifting the
                // ordinals.
                if (v > 0.0) steps.push_back({stepIndex * step, v * velocity, ordinal++});
                ++stepIndex;
            }
            // Rests count, trailing ones too. With a step of 0.25, "X.x." puts hits at 0 and 0.5
            // but spans 1.0, so the next repeat stays on the grid.
            span = std::max(span, stepIndex * step);
        }
    } else {
        // CheckKeys lets these names through because they are legal on a layer. Without a pattern
        // they would have no effect, so they are reported instead of being ignored.
        for (const char* k : {"pitch", "progression", "arp", "step", "noteLength", "velocity"})
            if (j.find(k) != j.end()) ctx.Fail(Join(path, k), "only applies to a pattern");
    }
    if (j.find("notes") == j.end() && !hasPattern) ctx.Fail(path, "needs notes or a pattern");

    std::vector<double> transpose;
    if (auto t = j.find("transpose"); t != j.end()) {
        if (!t->is_array() || t->empty() ||
            !std::all_of(t->begin(), t->end(), [](const json& x) { return x.is_number(); }))
            ctx.Fail(Join(path, "transpose"), "must be a list of semitone offsets, one per repeat (cycled)");
        else
            for (const json& x : *t) transpose.push_back(x.get<double>());
    }
    // The longer list sets the default number of repeats, and the shorter one wraps round inside
    // it. Four chords with two transpositions give 4 repeats, shifted by entries 0, 1, 0, 1.
    const double cycle = std::max<double>(transpose.size(), chords.size());
    const int repeat = static_cast<int>(Num(j, "repeat", std::max(1.0, cycle), 1.0, 4096.0, path, ctx));
    const double every = Num(j, "every", span, 0.0, 1e6, path, ctx);
    const double offset = Num(j, "offset", 0.0, 0.0, 1e6, path, ctx);
    // With a distance of 0 all repeats would pile up on the same start. A single pass needs no
    // distance, so 0 is accepted there.
    if (repeat > 1 && !(every > 0.0)) ctx.Fail(Join(path, "every"), "repeats need a positive distance");
    ReadEffects(j, path, layer.echo, layer.reverb, ctx);

    // Keeps a margin under half the sample rate, above which a pitch cannot be represented. At
    // 22050 Hz the limit is 9922.5 Hz, against a half rate of 11025 Hz.
    const double maxFreq = sound.sampleRate * 0.45;
    // The last gate for a note: it transposes first and checks afterwards, so the limits apply to
    // the pitch that will be played. A shift of 12 doubles the frequency and -12 halves it. Only
    // the start is held against the sound's length, in the same unit; a note may run past the end.
    auto add = [&](NoteEvent n, double shift) {
        for (double& f : n.frequencies) f *= std::pow(2.0, shift / 12.0);
        if (n.start >= sound.length) {
            std::ostringstream s;
            s << "a note starts at " << n.start << ", past the sound's length " << sound.length;
            ctx.Fail(path, s.str());
            return;
        }
        for (double f : n.frequencies)
            if (f < 10.0 || f > maxFreq) {
                std::ostringstream s;
                s << "a note's frequency " << f << " Hz is outside 10.." << maxFreq << " Hz at this rate";
                ctx.Fail(path, s.str());
                return;
            }
        layer.notes.push_back(std::move(n));
    };
    // The count covers the whole sound, so an error in an earlier layer stops this one too. It
    // guards the chord code below against empty chords, and it ends the loop after the first
    // repeat with a bad note, so that 4096 repeats do not produce thousands of messages.
    for (int r = 0; r < repeat && ctx.Count() == 0; ++r) {
        const double shift = transpose.empty() ? 0.0 : transpose[r % transpose.size()];
        const double at = offset + r * every;
        for (const NoteEvent& e : base) {
            // Copied because the base pass is needed unchanged for the next repeat.
            NoteEvent n = e;
            n.start += at;
            add(std::move(n), shift);
        }
        if (chords.empty()) continue;
        const std::vector<double>& chord = chords[r % chords.size()];
        const int size = static_cast<int>(chord.size());
        for (const Step& st : steps) {
            // Filled by position, so this depends on the member order of NoteEvent: start, length,
            // frequencies, velocity.
            NoteEvent n{at + st.start, noteLength, chord, st.velocity};
            if (arp) {
                // The ordinals begin again at 0 with each repeat, so the arpeggio restarts along
                // with the pattern.
                int k = st.ordinal % size;
                if (arpDown) k = size - 1 - k;
                else if (arpUpDown && size > 1) {
                    // One trip up and back without playing either end twice. Three tones give a
                    // period of 4 and the order 0, 1, 2, 1: ordinal 3 is past the top and folds to
                    // 4 - 3 = 1. A single tone would make the period 0 and the remainder
                    // undefined, hence the size test above.
                    const int period = 2 * size - 2;
                    k = st.ordinal % period;
                    if (k >= size) k = period - k;
                }
                n.frequencies = {chord[k]};
            }
            add(std::move(n), shift);
        }
    }
    return layer;
}

// Depends on nothing but the bytes of the name, so a sound keeps its seed from run to run until it
// is renamed. Going through unsigned char gives the same result whether or not plain char is
// signed.
uint64_t NameSeed(const std::string& name) {
    uint64_t h = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

SoundRecipe ReadSound(const json& j, const std::map<std::string, json>& instruments, const std::string& file,
                      size_t index, std::vector<std::string>& errors, bool& ok) {
    SoundRecipe s;
    s.sourceFile = file;
    // Messages name the sound by its position until a name is found. This is settled before ctx is
    // built, and does not wait for the name to be valid, so a badly formed name still appears in
    // its own error.
    std::string label = "sounds[" + std::to_string(index) + "]";
    if (j.is_object()) {
        auto n = j.find("name");
        if (n != j.end() && n->is_string()) {
            s.name = n->get<std::string>();
            label = "sound \"" + s.name + "\"";
        }
    }
    Ctx ctx(errors, file + ": " + label + ": ");
    if (!j.is_object()) {
        ctx.Fail("", "must be an object");
        ok = false;
        return s;
    }
    CheckKeys(
        j,
        {"name", "rate", "tempo", "length", "loop", "loudness", "edgeFade", "seed", "layers", "echo", "reverb", "note"},
        "", ctx);
    if (!RecipeReader::IsValidSoundName(s.name))
        ctx.Fail("name", "must be lower-case letters, digits and _ (the asset name)");
    s.sampleRate = static_cast<int>(Num(j, "rate", 22050, 8000, 48000, "", ctx));
    // Num alone would accept rates in between, such as 32000. A value outside its range has
    // already fallen back to 22050, which passes here, so it is reported only once.
    if (s.sampleRate != 22050 && s.sampleRate != 44100) ctx.Fail("rate", "must be 22050 or 44100");
    s.tempo = Num(j, "tempo", 0.0, 0.0, 400.0, "", ctx);
    if (s.tempo != 0.0 && s.tempo < 20.0) ctx.Fail("tempo", "must be 0 (times in seconds) or at least 20 bpm");
    if (j.find("length") == j.end()) ctx.Fail("length", "missing");
    s.length = Num(j, "length", 1.0, 0.001, 1e6, "", ctx);
    // Needs tempo and length both read. At 120 bpm a beat lasts 0.5 s, so 240 beats just fit into
    // 120 seconds.
    if (s.LengthSeconds() > kMaxSeconds)
        ctx.Fail("length", "longer than " + std::to_string(int(kMaxSeconds)) + " seconds");
    s.loop = Bool(j, "loop", false, "", ctx);
    s.loudness = Num(j, "loudness", s.loudness, -40.0, -6.0, "", ctx);
    s.edgeFade = Num(j, "edgeFade", s.edgeFade, 0.0, 0.5, "", ctx);
    // The fade is applied at both ends, and beyond this point the two would overlap. The default
    // of 0.003 s therefore needs a sound of at least 0.006 s.
    if (2.0 * s.edgeFade > s.LengthSeconds()) ctx.Fail("edgeFade", "longer than half the sound");
    // Zero doubles as "not given" and leads to the seed taken from the name. The upper limit, the
    // largest 32-bit value, is held exactly by a double, so no seed in the range is rounded to a
    // neighbour.
    s.seed = static_cast<uint64_t>(Num(j, "seed", 0.0, 0.0, 4294967295.0, "", ctx));
    if (s.seed == 0) s.seed = NameSeed(s.name);
    if (ctx.Count() > 0) {
        ok = false;
        return s;
    } // the layers need a sane rate and length

    auto layers = j.find("layers");
    if (layers == j.end() || !layers->is_array() || layers->empty()) ctx.Fail("layers", "must list at least one layer");
    else
        for (size_t i = 0; i < layers->size(); ++i)
            s.layers.push_back(ReadLayer((*layers)[i], instruments, s, "layers[" + std::to_string(i) + "]", ctx));
    ReadEffects(j, "", s.echo, s.reverb, ctx);
    if (ctx.Count() > 0) ok = false;
    return s;
}

} // namespace

// Rounds to the nearest frame, halves upwards for these positive lengths: 1.5 beats at 120 bpm is
// 0.75 s, or 16537.5 frames at 22050 Hz, which becomes 16538.
size_t SoundRecipe::FrameCount() const { return static_cast<size_t>(std::llround(LengthSeconds() * sampleRate)); }

// Refuses the empty string, so a sound with no name fails the same test as one with a bad name.
// Comparing character ranges directly keeps the result independent of the locale.
bool RecipeReader::IsValidSoundName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Reads a capital letter, an optional # or b, an optional minus and exactly one octave digit;
// anything else gives 0, which no real note can produce. "A4" has semitone 9 and octave 4, so midi
// is 5 * 12 + 9 = 69 and the result is 440 Hz.
double RecipeReader::NoteFrequency(const std::string& note) {
    // Indexed by letter, starting at A, while octaves begin at C. That is why A and B hold the
    // highest values.
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (note.size() < 2) return 0.0;
    const char letter = note[0];
    if (letter < 'A' || letter > 'G') return 0.0;
    int semis = kSemitone[letter - 'A'];
    size_t i = 1;
    // The accidental may leave the 0..11 range and needs no wrapping, because the octave is added
    // afterwards: "B#3" gives 48 + 12 = 60, the same as "C4", and "Cb4" gives 59, the same as
    // "B3".
    if (note[i] == '#') {
        ++semis;
        ++i;
    } else if (note[i] == 'b') {
        --semis;
        ++i;
    }
    if (i >= note.size()) return 0.0;
    bool negative = false;
    if (note[i] == '-') {
        negative = true;
        ++i;
    }
    // Exactly one character may be left, so "A10" and "A4x" are refused and octaves run from -9 to
    // 9. The length test also comes first to stop "C-" from being read past its last character.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '9') return 0.0;
    const int octave = (note[i] - '0') * (negative ? -1 : 1);
    const int midi = (octave + 1) * 12 + semis;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

bool RecipeReader::ReadText(const std::string& text, const std::string& fileName, std::vector<SoundRecipe>& out,
                            std::vector<std::string>& errors) {
    // The caller's list may already hold messages from other files, so success is measured against
    // its size on entry.
    const size_t before = errors.size();
    // The last argument turns parse exceptions off; a syntax error comes back as a discarded value
    // instead, which is tested next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        errors.push_back(fileName + ": not valid JSON");
        return false;
    }
    Ctx ctx(errors, fileName + ": ");
    if (!root.is_object()) {
        ctx.Fail("", "must hold an object with \"sounds\"");
        return false;
    }
    CheckKeys(root, {"instruments", "sounds", "note"}, "", ctx);
    // Kept as raw JSON and read only when a layer asks for one by name. The map belongs to this
    // call, so a sound can use only the instruments of its own file.
    std::map<std::string, json> instruments;
    if (const json* ins = Obj(root, "instruments", "", ctx))
        for (auto it = ins->begin(); it != ins->end(); ++it) instruments[it.key()] = it.value();
    auto sounds = root.find("sounds");
    if (sounds == root.end() || !sounds->is_array()) {
        ctx.Fail("sounds", "must be a list");
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < sounds->size(); ++i) {
        SoundRecipe s = ReadSound((*sounds)[i], instruments, fileName, i, errors, ok);
        if (ok) out.push_back(std::move(s));
    }
    return errors.size() == before;
}

bool RecipeReader::ReadFolder(const std::string& dir, std::vector<SoundRecipe>& out, std::vector<std::string>& errors) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        errors.push_back("recipe folder " + dir + " does not exist");
        return false;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json" && e.path().filename().string()[0] != '.')
            files.push_back(e.path());
    // Directory order is unspecified. Sorting makes the output order repeatable and settles which
    // of two sounds with the same name counts as the first.
    std::sort(files.begin(), files.end());
    const size_t before = errors.size();
    // Sound name to the file that first defined it, across the whole folder.
    std::map<std::string, std::string> seen;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        // Checked after the read, so it covers a file that could not be opened. An empty file
        // passes here and is then reported by ReadText as invalid JSON.
        if (!in) {
            errors.push_back(f.string() + ": cannot be read");
            continue;
        }
        std::vector<SoundRecipe> got;
        // The result can be ignored because failures are already in the shared list, which decides
        // the return value at the end. One bad file does not keep the others from being read.
        RecipeReader::ReadText(ss.str(), f.filename().string(), got, errors);
        for (SoundRecipe& s : got) {
            // On a clash emplace leaves the first entry alone and returns it, so the message can
            // name the earlier file. The first definition is kept and the later one dropped, also
            // when both are in the same file.
            auto [it, fresh] = seen.emplace(s.name, s.sourceFile);
            if (!fresh) {
                errors.push_back(s.sourceFile + ": sound \"" + s.name + "\" is already defined in " + it->second);
                continue;
            }
            out.push_back(std::move(s));
        }
    }
    // Added only when nothing else went wrong; otherwise the earlier messages already explain why
    // the result is empty.
    if (errors.size() == before && out.empty()) errors.push_back("no sounds defined in " + dir);
    return errors.size() == before;
}

} // namespace SoundGen
