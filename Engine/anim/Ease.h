#pragma once
// Ease curves on normalised time: f(0) = 0, f(1) = 1; the Back curves overshoot
// in between. Tweens default to OutQuad, sequences to Linear.
#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);              // t is clamped to [0, 1]
const char* EaseName(Ease ease);                  // "OutExpo"
bool ParseEase(std::string_view name, Ease& out); // exact names as EaseName

} // namespace Engine
