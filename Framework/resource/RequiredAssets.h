#pragma once
// RequiredAssets: the assets the game cannot start or play without, in one
// place. A package (built by the packer, downloaded by the launcher) that lacks
// one of these is not whole and is never published or played.
//
// These are the assets the code names itself: the binary config tables (all but
// the optional item table), the layouts of the launcher's and the game's windows
// and of the pages and widgets they load by name, the default font, and the two
// scenes. Assets that only content names (prefabs and sprites listed by table
// rows, sounds) are checked by the content's own rules. The tests hold this list
// against the game's table schema, its window registry and the shipped package.
#include "Framework/resource/ContentProblem.h"
#include "Framework/resource/Manifest.h"

#include <string>
#include <vector>

namespace Framework {

struct RequiredAsset {
    std::string name;
    std::string kind; // the manifest kind it must have ("table", "layout", "font", "scene")
};

class RequiredAssets {
public:
    static const std::vector<RequiredAsset>& List();
    static const RequiredAsset* Find(const std::string& name);

    // One problem per required asset the manifest lacks or lists with another kind.
    static std::vector<ContentProblem> Missing(const Manifest& manifest);
};

} // namespace Framework
