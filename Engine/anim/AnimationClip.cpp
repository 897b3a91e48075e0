/*
 * Turns a JSON document into keyframe tracks and evaluates them at a given time. Load looks the
 * name up in a process-wide cache and, on a miss, reads the bytes, parses them and hands the
 * result to Parse, which fills the tracks through ReadTrack and rejects the whole clip at the
 * first error. Sample then maps the time into the clip and asks SampleTrack for a value from each
 * track that has keys. ReadTrack's ordering check is what lets SampleTrack use a binary search.
 */
#include "Engine/anim/AnimationClip.h"

#include "Engine/app/AssetSource.h"
#include "Engine/app/Logger.h"
#include "Engine/scene/Properties.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Engine {

namespace {

Vector3 ReadVector(const Properties& v, Vector3 def) {
    if (v.IsNumber()) {
        float s = v.AsFloat();
        return {s, s, s};
    } // uniform scale
    Vector3 r = v.AsVector3(def);
    // Two-number arrays take z from the default, so a scale of [2, 2] keeps z at 1.
    if (v.IsArray() && v.Size() == 2) r.z = def.z;
    return r;
}

template <class T, class Read>
bool ReadTrack(const Properties& tracks, const char* key, std::vector<T>& out, float& duration, std::string& error,
               Read read) {
    const Properties* list = tracks.Find(key);
    // A missing track is no error; it stays empty and Sample reports it as absent.
    if (!list) return true;
    if (!list->IsArray()) {
        error = std::string("track \"") + key + "\" is not a list of keys";
        return false;
    }
    float last = -1.f;
    for (size_t i = 0; i < list->Size(); ++i) {
        const Properties& k = list->At(i);
        const std::string where = std::string("track \"") + key + "\" key " + std::to_string(i);
        if (!k.IsObject() || !k["time"].IsNumber() || !k.Has("value")) {
            error = where + ": needs \"time\" and \"value\"";
            return false;
        }
        const float t = k.GetFloat("time");
        // Written as a negated comparison so NaN fails too. Equal times pass: two keys at time 1
        // make a jump there.
        if (!(t >= 0.f) || t < last) {
            error = where + ": times must be >= 0 and in order";
            return false;
        }
        Ease ease = Ease::Linear;
        if (k.Has("ease") && !ParseEase(k.GetString("ease"), ease)) {
            error = where + ": unknown ease \"" + k.GetString("ease") + "\"";
            return false;
        }
        out.push_back({t, read(k["value"]), ease});
        last = t;
        duration = std::max(duration, t);
    }
    return true;
}

std::unordered_map<std::string, std::unique_ptr<AnimationClip>>& Cache() {
    static std::unordered_map<std::string, std::unique_ptr<AnimationClip>> cache; // null: known bad
    return cache;
}

// Overloads chosen by value type, so SampleTrack needs one body for vectors, numbers and colours.
Vector3 Mix(const Vector3& a, const Vector3& b, float t) { return Vector3::Lerp(a, b, t); }
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Color Mix(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

} // namespace

// Needs a non-empty track ordered by time. With keys 0 at time 0 and 0.15 at time 1 eased
// InOutSine, time 0.5 gives u = 0.5, which eases to 0.5 and yields 0.075.
template <class T>
T AnimationClip::SampleTrack(const Track<T>& track, float time) {
    if (time <= track.front().time) return track.front().value;
    if (time >= track.back().time) return track.back().value;
    // Finds the first key later than time; the two early returns ensure that it exists and has a
    // key before it.
    auto next = std::upper_bound(track.begin(), track.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float u = span > 0.f ? (time - prev->time) / span : 1.f;
    return Mix(prev->value, next->value, EaseValue(next->ease, u));
}

void AnimationClip::Sample(float time, AnimSample& out) const {
    if (m_loop && m_duration > 0.f) {
        // With duration 2, time 2.5 becomes 0.5 and -0.5 becomes 1.5, while exactly 2 wraps to 0.
        time = std::fmod(time, m_duration);
        if (time < 0.f) time += m_duration;
    } else {
        time = std::clamp(time, 0.f, m_duration);
    }
    if ((out.hasPosition = !m_position.empty())) out.position = SampleTrack(m_position, time);
    if ((out.hasScale = !m_scale.empty())) out.scale = SampleTrack(m_scale, time);
    if ((out.hasRotation = !m_rotation.empty())) out.rotation = SampleTrack(m_rotation, time);
    if ((out.hasColor = !m_color.empty())) out.color = SampleTrack(m_color, time);
    if ((out.hasAlpha = !m_alpha.empty())) out.alpha = SampleTrack(m_alpha, time);
}

std::unique_ptr<AnimationClip> AnimationClip::Parse(const Properties& doc, std::string& error) {
    if (!doc.IsObject()) {
        error = "not an object";
        return nullptr;
    }
    auto clip = std::unique_ptr<AnimationClip>(new AnimationClip());
    clip->m_name = doc.GetString("name");
    clip->m_loop = doc.GetBool("loop");
    const Properties& tracks = doc["tracks"];
    if (!tracks.IsObject()) {
        error = "\"tracks\" missing or not an object";
        return nullptr;
    }
    float keysEnd = 0.f;
    if (!ReadTrack(tracks, "position", clip->m_position, keysEnd, error,
                   [](const Properties& v) { return ReadVector(v, {}); }) ||
        !ReadTrack(tracks, "scale", clip->m_scale, keysEnd, error,
                   [](const Properties& v) {
                       return ReadVector(v, {1.f, 1.f, 1.f});
                   }) ||
        !ReadTrack(tracks, "rotation", clip->m_rotation, keysEnd, error, [](const Properties& v) { return v.AsFloat(); }) ||
        !ReadTrack(tracks, "color", clip->m_color, keysEnd, error, [](const Properties& v) { return v.AsColor(); }) ||
        !ReadTrack(tracks, "alpha", clip->m_alpha, keysEnd, error, [](const Properties& v) { return v.AsFloat(1.f); }))
        return nullptr;
    // Without this check a misspelt track name would be ignored without a word.
    for (const std::string& k : tracks.Keys()) {
        if (k != "position" && k != "scale" && k != "rotation" && k != "color" && k != "alpha") {
            error = "unknown track \"" + k + "\"";
            return nullptr;
        }
    }
    // Without an explicit duration the clip lasts until the latest key of any track; an explicit
    // one may be shorter or longer than that.
    clip->m_duration = doc.Has("duration") ? doc.GetFloat("duration") : keysEnd;
    if (!(clip->m_duration >= 0.f)) {
        error = "\"duration\" must be >= 0";
        return nullptr;
    }
    return clip;
}

const AnimationClip* AnimationClip::Load(const std::string& assetName) {
    auto& cache = Cache();
    if (auto it = cache.find(assetName); it != cache.end()) return it->second.get();
    std::string error;
    std::unique_ptr<AnimationClip> clip;
    IAssetSource* source = GetAssetSource();
    std::vector<uint8_t> bytes;
    if (!source) error = "no asset source";
    else if (source->ReadBytes(assetName, bytes, &error)) {
        Properties doc = Properties::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                           &error);
        if (error.empty()) clip = Parse(doc, error);
        if (clip && clip->m_name.empty()) clip->m_name = assetName;
    }
    if (!clip) Logger::Write(LogLevel::Error, "animation \"" + assetName + "\" cannot be loaded: " + error);
    // Failures are stored as null as well, so later calls return null without another read or log
    // line. The map owns the clip, so the returned pointer lasts until ClearCache.
    return (cache[assetName] = std::move(clip)).get();
}

void AnimationClip::ClearCache() { Cache().clear(); }

} // namespace Engine
