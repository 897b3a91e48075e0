/*
 * Turns a folder of recipes into WAV files or WAV bytes in memory. Run and RenderAll both go
 * through Render, which reads the recipes, applies the name filter and spreads RenderWav over
 * worker threads. The vectors recipes, wavs and levels run in parallel: index i is the same sound
 * in all three. Run then compares, writes and finally tidies the output folder, so a recipe error
 * leaves that folder untouched.
 */
#include "tools/sound-gen/SoundGenerator.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "tools/sound-gen/RecipeReader.h"
#include "tools/sound-gen/Synth.h"
#include "tools/sound-gen/WavFile.h"

namespace SoundGen {

namespace {

namespace fs = std::filesystem;

// The size check spares reading a file that cannot match. A file that is missing or cannot be
// opened counts as different, so it gets written.
bool SameBytes(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    if (!fs::exists(file, ec) || fs::file_size(file, ec) != bytes.size()) return false;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return in && ss.str() == bytes;
}

// The temporary sits beside the target, so the rename stays within one folder and a reader sees
// the old file or the new one, not a half-written one.
bool WriteAtomically(const fs::path& file, const std::string& bytes, std::string& error) {
    const fs::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing before the test flushes the buffer, so an error such as a full disk shows up in
        // the stream state.
        out.close();
        if (!out) {
            error = "cannot write " + tmp.string();
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

} // namespace

std::string SoundGenerator::RenderWav(const SoundRecipe& recipe, LevelReport* level) {
    std::vector<float> samples = Synth::Render(recipe);
    // Levelling has to come before Quantise, which clips whatever is still outside -1..1.
    LevelReport r = Loudness::Normalise(samples, recipe.sampleRate, recipe.loudness, kCeilingDb, recipe.loop);
    if (level) *level = r;
    return WavFile::Encode(WavFile::Quantise(samples), recipe.sampleRate);
}

bool SoundGenerator::Render(const Options& options, std::vector<SoundRecipe>& recipes, std::vector<std::string>& wavs,
                            std::vector<LevelReport>& levels, std::string& error) {
    std::vector<std::string> problems;
    if (!RecipeReader::ReadFolder(options.sourceDir, recipes, problems)) {
        error.clear();
        for (const std::string& p : problems) error += (error.empty() ? "" : "\n") + p;
        return false;
    }
    if (!options.only.empty()) {
        // Each requested name is checked before filtering, so a misspelled one fails the run
        // instead of silently giving fewer sounds.
        for (const std::string& name : options.only)
            if (std::none_of(recipes.begin(), recipes.end(), [&](const SoundRecipe& r) { return r.name == name; })) {
                error = "no recipe for sound \"" + name + "\" in " + options.sourceDir;
                return false;
            }
        std::erase_if(recipes, [&](const SoundRecipe& r) {
            return std::find(options.only.begin(), options.only.end(), r.name) == options.only.end();
        });
    }

    // Sized before any thread starts: workers write to their own elements and the vectors must not
    // reallocate under them.
    wavs.assign(recipes.size(), {});
    levels.assign(recipes.size(), {});
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic next++ hands each index to one worker, and results land by index, so their
        // order does not depend on scheduling.
        for (size_t i = next++; i < recipes.size(); i = next++) wavs[i] = RenderWav(recipes[i], &levels[i]);
    };
    // No more workers than sounds: 8 jobs with 3 recipes gives 3, made of two threads and the
    // calling one.
    const size_t jobs = std::min<size_t>(static_cast<size_t>(std::max(1, options.jobs)),
                                         std::max<size_t>(1, recipes.size()));
    std::vector<std::thread> threads;
    for (size_t t = 1; t < jobs; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return true;
}

bool SoundGenerator::RenderAll(const Options& options, std::vector<Rendered>& out, std::string& error) {
    std::vector<SoundRecipe> recipes;
    std::vector<std::string> wavs;
    std::vector<LevelReport> levels;
    if (!Render(options, recipes, wavs, levels, error)) return false;
    out.clear();
    for (size_t i = 0; i < recipes.size(); ++i) out.push_back({recipes[i].name, std::move(wavs[i])});
    return true;
}

bool SoundGenerator::Run(const Options& options, std::vector<GeneratedSound>& report, std::string& error) {
    // Render everything before touching the output folder.
    std::vector<SoundRecipe> recipes;
    std::vector<std::string> wavs;
    std::vector<LevelReport> levels;
    if (!Render(options, recipes, wavs, levels, error)) return false;

    std::error_code ec;
    fs::create_directories(options.outDir, ec);
    if (ec) {
        error = "cannot create " + options.outDir + ": " + ec.message();
        return false;
    }
    report.clear();
    std::set<std::string> produced;
    for (size_t i = 0; i < recipes.size(); ++i) {
        const SoundRecipe& r = recipes[i];
        const fs::path file = fs::path(options.outDir) / (r.name + ".wav");
        GeneratedSound g;
        g.name = r.name;
        g.file = file.string();
        g.sampleRate = r.sampleRate;
        g.seconds = static_cast<double>(r.FrameCount()) / r.sampleRate;
        g.bytes = wavs[i].size();
        g.level = levels[i];
        g.changed = !SameBytes(file, wavs[i]);
        // A failed write returns before the cleanup below; files replaced earlier in the loop stay
        // replaced.
        if (g.changed && !WriteAtomically(file, wavs[i], error)) return false;
        produced.insert(file.filename().string());
        report.push_back(std::move(g));
    }
    // In a partial run produced holds just the chosen sounds, so cleaning up then would delete all
    // the others.
    if (options.only.empty()) {
        // The folder is ours: a sound whose recipe was removed must not stay in the package.
        for (const auto& e : fs::directory_iterator(options.outDir, ec))
            if (e.is_regular_file() && e.path().extension() == ".wav" && !produced.count(e.path().filename().string()))
                fs::remove(e.path(), ec);
    }
    return true;
}

} // namespace SoundGen
