#pragma once
// Synth: renders one SoundRecipe into mono float samples (nominally -1..1,
// before levelling). Deterministic: the same recipe gives the same samples,
// because noise comes from our own generator seeded per note and nothing
// depends on time, threads or the platform's random library.
//
// Looping sounds are rendered on a ring: note tails and effect tails that run
// past the end are added at the start, so the last sample leads into the first.
#include <vector>

#include "tools/sound-gen/Recipe.h"

namespace SoundGen {

class Synth {
public:
    static std::vector<float> Render(const SoundRecipe& recipe);
};

} // namespace SoundGen
