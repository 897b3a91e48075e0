/*
 * Reports on a content package folder: its totals, its assets or its soundness, with 0 or 1 as the
 * result. Info and List print only what Open loads from manifest.json. Verify goes through
 * PackageCheck::CheckFolder instead, and lets the caller's own check add problems only when that
 * found none.
 */
#include "Framework/resource/ContentCommands.h"

#include "Framework/resource/Manifest.h"
#include "Framework/resource/PackageCheck.h"

#include <ostream>

namespace Framework {

namespace {
// Fills m from the folder's manifest. On false the reason is already on err, so a caller only has
// to return 1.
bool Open(const std::string& dir, Manifest& m, std::ostream& err) {
    std::string error;
    if (dir.empty()) {
        err << "quarvel content: no content package folder (use --content DIR)\n";
        return false;
    }
    if (!Manifest::LoadFile(dir + "/manifest.json", m, error)) {
        err << "quarvel content: " << error << "\n";
        return false;
    }
    return true;
}
} // namespace

int ContentCommands::Info(const std::string& dir, std::ostream& out, std::ostream& err) {
    Manifest m;
    if (!Open(dir, m, err)) return 1;
    out << "folder: " << dir << "\n"
        << "version: " << m.Version() << "\n"
        << "assets: " << m.Assets().size() << "\n"
        << "size: " << m.TotalSize() << " bytes\n";
    return 0;
}

int ContentCommands::List(const std::string& dir, std::ostream& out, std::ostream& err) {
    Manifest m;
    if (!Open(dir, m, err)) return 1;
    for (const AssetInfo& a : m.Assets()) {
        out << a.name << "\t" << a.kind << "\t" << a.size << "\t";
        // The tags column is never left blank, so every line keeps four tab-separated fields: tags
        // x and y print as "x,y", no tags as "-".
        if (a.tags.empty()) out << "-";
        for (size_t i = 0; i < a.tags.size(); ++i) out << (i ? "," : "") << a.tags[i];
        out << "\n";
    }
    return 0;
}

int ContentCommands::Verify(const std::string& dir, std::ostream& out, std::ostream& err, const FileCheck& files) {
    if (dir.empty()) {
        err << "quarvel content: no content package folder (use --content DIR)\n";
        return 1;
    }
    Manifest m;
    // The check hands back the manifest it read, so the files callback and the OK line use that
    // one without a second load.
    std::vector<ContentProblem> problems = PackageCheck::CheckFolder(dir, &m);
    // What the files hold, once they are the files the manifest lists.
    if (problems.empty() && files)
        for (ContentProblem& p : files(dir, m)) problems.push_back(std::move(p));
    if (!problems.empty()) {
        for (const ContentProblem& p : problems) out << p.Text() << "\n";
        err << "quarvel content verify: " << dir << ": " << problems.size() << " problem"
            << (problems.size() == 1 ? "" : "s") << "; do not publish this package\n";
        return 1;
    }
    out << "OK: " << dir << " version " << m.Version() << ", " << m.Assets().size() << " assets, " << m.TotalSize()
        << " bytes verified\n";
    return 0;
}

} // namespace Framework
