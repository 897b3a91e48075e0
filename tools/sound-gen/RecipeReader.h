#pragma once
// RecipeReader: turns the recipe files (content/audio/*.json) into SoundRecipes.
// Every value is range-checked and every unknown key refused, so a typo in a
// recipe fails the build with the file, sound and field named instead of
// quietly producing a different sound. Owns nothing.
#include <string>
#include <vector>

#include "tools/sound-gen/Recipe.h"

namespace SoundGen {

class RecipeReader {
public:
    // One recipe file's text. Appends the sounds it defines to out; problems go
    // to errors ("file: sound \"name\": field: what is wrong"). Returns true when
    // there were none.
    static bool ReadText(const std::string& text, const std::string& fileName, std::vector<SoundRecipe>& out,
                         std::vector<std::string>& errors);

    // Every *.json directly in dir, in name order; also refuses a sound name
    // defined twice and a folder with no sounds.
    static bool ReadFolder(const std::string& dir, std::vector<SoundRecipe>& out, std::vector<std::string>& errors);

    // "A4" -> 440, "C#3", "Eb5", "C-1". Returns 0 for text that is not a note.
    static double NoteFrequency(const std::string& note);

    static bool IsValidSoundName(const std::string& name);
};

} // namespace SoundGen
