#pragma once
// SoundGenerator: the whole job of quarvel-soundgen. Reads the recipe folder,
// renders and levels every sound, and writes <name>.wav files into the output
// folder. Nothing is written unless every recipe reads cleanly; each file is
// written to a temporary and renamed into place, an unchanged file is left
// alone, and .wav files no recipe produces any more are removed from the
// output folder (it belongs to the generator). Owns nothing between runs.
#include <string>
#include <vector>

#include "tools/sound-gen/Loudness.h"
#include "tools/sound-gen/Recipe.h"

namespace SoundGen {

struct GeneratedSound {
    std::string name;
    std::string file;
    int sampleRate = 0;
    double seconds = 0.0;
    size_t bytes = 0;
    LevelReport level;
    bool changed = false;
};

class SoundGenerator {
public:
    static constexpr double kCeilingDb = -1.5; // headroom under -1 dBFS for rounding

    struct Options {
        std::string sourceDir;
        std::string outDir;
        std::vector<std::string> only; // empty: every sound
        int jobs = 4;                  // sounds rendered at once
    };

    // Renders one recipe to WAV bytes (levelled, faded, quantised).
    static std::string RenderWav(const SoundRecipe& recipe, LevelReport* level = nullptr);

    // Returns false with a message (recipe problems one per line) when nothing
    // could be generated or a file could not be written.
    static bool Run(const Options& options, std::vector<GeneratedSound>& report, std::string& error);

    // Every sound of the recipe folder rendered in memory (outDir is not used),
    // for the packer. Same checks and bytes as Run.
    struct Rendered {
        std::string name;
        std::string wav;
    };
    static bool RenderAll(const Options& options, std::vector<Rendered>& out, std::string& error);

private:
    static bool Render(const Options& options, std::vector<SoundRecipe>& recipes, std::vector<std::string>& wavs,
                       std::vector<LevelReport>& levels, std::string& error);
};

} // namespace SoundGen
