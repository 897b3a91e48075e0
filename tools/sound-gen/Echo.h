#pragma once
// Echo: a feedback delay whose repeats get duller (a one-pole low-pass in the
// loop). Applied in place; on a looping sound it runs round the ring twice and
// keeps the second pass, so repeats from the end carry on at the start.
#include <vector>

#include "tools/sound-gen/Recipe.h"

namespace SoundGen {

class Echo {
public:
    static void Apply(std::vector<float>& samples, int sampleRate, const EchoSpec& spec, bool loop);
};

} // namespace SoundGen
