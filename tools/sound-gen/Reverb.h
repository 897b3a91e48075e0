#pragma once
// Reverb: a small mono room (eight damped comb filters in parallel into four
// all-passes), enough to give the menu music its space and the effects a
// tail. Like Echo, a looping sound is processed round the ring twice.
#include <vector>

#include "tools/sound-gen/Recipe.h"

namespace SoundGen {

class Reverb {
public:
    static void Apply(std::vector<float>& samples, int sampleRate, const ReverbSpec& spec, bool loop);
};

} // namespace SoundGen
