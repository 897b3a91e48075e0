/*
 * Turns a folder of JSON sources into binary tables in two stages. Build encodes each source in
 * memory, then reads the bytes back through a Tables holder and checks them; Compile prints the
 * problems or, if there are none, writes the files. Encoding problems end Build before the
 * cross-table check, so that check sees only fully encoded input.
 */
#include "GameProto/TableCompiler.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameProto/ConfigCheck.h"
#include "GameProto/ConfigJsonEncoder.h"
#include "GameProto/ConfigSchema.h"
#include "GameProto/TableFiles.h"
#include "GameProto/Tables.h"

namespace GameConfig {

namespace {

// Binary mode keeps the bytes as they are on disk. An empty file gives empty text and true, since
// inserting nothing sets the fail flag on ss, not on in.
bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return !in.bad();
}

} // namespace

std::vector<ConfigProblem> TableCompiler::Build(const std::string& sourceDir,
                                                std::map<std::string, std::vector<uint8_t>>& binaries) {
    std::vector<ConfigProblem> problems;
    std::map<std::string, std::vector<uint8_t>> encoded;
    std::map<std::string, std::string> fileOf; // table -> source file name, for the check's problems
    for (const ConfigTableSchema& t : ConfigSchema::TableList()) {
        const std::string file = std::string(t.AssetName) + ".json";
        fileOf[t.TableName] = file;
        const std::filesystem::path path = std::filesystem::path(sourceDir) / file;
        // With an error code exists does not throw; a path that cannot be examined is treated as
        // missing.
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            if (!t.MayBeAbsent) problems.push_back({file, t.TableName, "", "", "source file is missing"});
            continue;
        }
        std::string text;
        if (!ReadText(path, text)) {
            problems.push_back({file, t.TableName, "", "", "cannot read " + path.string()});
            continue;
        }
        std::vector<uint8_t> bytes;
        // Problems collect across tables instead of stopping at the first, so one run reports
        // faults in several sources.
        if (ConfigJsonEncoder::EncodeTable(t, text, file, bytes, problems)) encoded[t.AssetName] = std::move(bytes);
    }
    if (!problems.empty()) return problems;

    // The same readers and rules the game and `config check` use.
    Tables tables([&encoded](const std::string& asset) { return ConfigBuffer(encoded.at(asset)); });
    // Lets the check know which tables were encoded; the loader's at() throws for an absent one,
    // such as an item table without a source.
    auto present = [&encoded](const ConfigTableSchema& t) { return encoded.count(t.AssetName) != 0; };
    for (ConfigProblem& p : ConfigCheck::Run(tables, present)) {
        // The check works on decoded tables and the source name is filled in here, so "TbLevel"
        // becomes "common_tblevel.json".
        p.File = fileOf[p.Table];
        problems.push_back(std::move(p));
    }
    // The caller's map is replaced as a whole on success and left untouched otherwise.
    if (problems.empty()) binaries = std::move(encoded);
    return problems;
}

int TableCompiler::Compile(const std::string& sourceDir, const std::string& outDir, std::ostream& err) {
    std::map<std::string, std::vector<uint8_t>> binaries;
    const std::vector<ConfigProblem> problems = Build(sourceDir, binaries);
    // A missing source prints as "common_tblevel.json: TbLevel: source file is missing".
    for (const ConfigProblem& p : problems) err << p.ToString() << "\n";
    if (!problems.empty()) {
        err << "tablegen: " << problems.size() << " problem(s); no table written\n";
        return 1;
    }
    // A folder that already exists is not an error here.
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        err << "tablegen: cannot create " << outDir << ": " << ec.message() << "\n";
        return 1;
    }
    // An optional table left out of the sources must not linger from an earlier run.
    for (const ConfigTableSchema& t : ConfigSchema::TableList())
        if (!binaries.count(t.AssetName)) std::filesystem::remove(TableFiles::PathIn(outDir, t.AssetName), ec);
    for (const auto& [asset, bytes] : binaries) {
        std::string error;
        if (!TableFiles::Write(TableFiles::PathIn(outDir, asset), bytes, error)) {
            err << "tablegen: " << error << "\n";
            return 1;
        }
    }
    return 0;
}

} // namespace GameConfig
