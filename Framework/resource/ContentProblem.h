#pragma once
// ContentProblem: one thing wrong with a content package, named by asset and/or
// file so a publisher or a player's log can point at it. Plain value.
#include <string>
#include <vector>

namespace Framework {

struct ContentProblem {
    std::string asset;  // asset name, "" when the problem is not about one asset
    std::string path;   // file inside the package folder, "" when none
    std::string reason; // what is wrong, one line

    // "asset X (path): reason", "path: reason" or "reason".
    std::string Text() const {
        std::string where;
        if (!asset.empty()) where = "asset " + asset + (path.empty() ? "" : " (" + path + ")");
        else where = path;
        return where.empty() ? reason : where + ": " + reason;
    }
};

// All problems as one text, one per line (for a message box or an error string).
inline std::string JoinProblems(const std::vector<ContentProblem>& problems, const std::string& separator = "\n") {
    std::string out;
    for (const ContentProblem& p : problems) out += (out.empty() ? "" : separator) + p.Text();
    return out;
}

} // namespace Framework
