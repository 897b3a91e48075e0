/*
 * Maps normalised time to eased progress and translates between curves and the names used in data.
 * EaseValue handles both ends before its switch, so each formula runs only for t strictly between
 * 0 and 1. EaseName and ParseEase share one table, which keeps the two directions in agreement.
 */
#include "Engine/anim/Ease.h"

#include <cmath>
#include <iterator>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f; // ~10% overshoot, the usual choice
// Used where each half of the curve runs in half the time; at about 2.595 it makes InOutBack dip
// to roughly -0.1 at t = 0.25.
constexpr float kBackInOut = kBack * 1.525f;

struct Entry {
    Ease ease;
    const char* name;
};
// A curve added to the enum needs a row here, or ParseEase rejects its name and EaseName answers
// "Linear".
constexpr Entry kNames[] = {
    {Ease::Linear, "Linear"},         {Ease::InQuad, "InQuad"},   {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InSine, "InSine"},   {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InExpo, "InExpo"},   {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},   {Ease::InBack, "InBack"},   {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
};

} // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0.f)) return 0.f; // also catches NaN
    if (t >= 1.f) return 1.f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.f - t);
    // Both halves meet at 0.5; at t = 0.75 the second gives -1 + 2.5 * 0.75 = 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.f;
        return u * u * u + 1.f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4.f * t * t * t;
        float u = 2.f * t - 2.f;
        return 0.5f * u * u * u + 1.f;
    }
    case Ease::InSine: return 1.f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.f);
    // The exponential curves jump by 2^-10 at their far end; t is already inside (0, 1).
    case Ease::InExpo: return std::pow(2.f, 10.f * (t - 1.f));
    case Ease::OutExpo: return 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
        if (t < 0.5f) return 0.5f * std::pow(2.f, 20.f * t - 10.f);
        return 1.f - 0.5f * std::pow(2.f, -20.f * t + 10.f);
    case Ease::InBack: return t * t * ((kBack + 1.f) * t - kBack);
    case Ease::OutBack: {
        float u = t - 1.f;
        // At t = 0.5, u is -0.5 and the result about 1.088, so callers must accept values outside
        // 0 to 1.
        return u * u * ((kBack + 1.f) * u + kBack) + 1.f;
    }
    case Ease::InOutBack: {
        float u = t * 2.f;
        if (u < 1.f) return 0.5f * (u * u * ((kBackInOut + 1.f) * u - kBackInOut));
        u -= 2.f;
        return 0.5f * (u * u * ((kBackInOut + 1.f) * u + kBackInOut) + 2.f);
    }
    }
    return t;
}

const char* EaseName(Ease ease) {
    for (const Entry& e : kNames)
        if (e.ease == ease) return e.name;
    return "Linear";
}

// On failure out keeps its value, so a default set beforehand survives.
bool ParseEase(std::string_view name, Ease& out) {
    for (const Entry& e : kNames) {
        if (name == e.name) {
            out = e.ease;
            return true;
        }
    }
    return false;
}

} // namespace Engine
