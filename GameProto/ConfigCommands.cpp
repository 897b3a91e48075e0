/*
 * Runs a table dump and a table check from command-line arguments and turns the outcome into a
 * process exit status. Both parse their options first, then choose a source, which pairs a byte
 * loader with a file-exists test over the same place, and then hand a Tables built on that loader
 * to ConfigDump or ConfigCheck. Bad arguments or an unknown table name end with 2, before a source
 * is looked for; a missing source or a failed result ends with 1.
 */
#include "GameProto/ConfigCommands.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "Engine/app/AssetSource.h"
#include "GameProto/ConfigCheck.h"
#include "GameProto/ConfigDump.h"
#include "GameProto/ConfigSystem.h"
#include "GameProto/TableFiles.h"

namespace GameConfig {

namespace {

// An unset TablesDir selects the open content package, an unset Table the whole schema.
struct Options {
    std::optional<std::string> TablesDir;
    std::optional<std::string> Table;
};

// false after writing a usage line to err.
bool Parse(const std::vector<std::string>& args, bool allowTable, const char* usage, Options& o, std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The next argument counts as the value whatever it looks like: --tables --table sets the
        // folder name to --table.
        const bool hasValue = i + 1 < args.size();
        if (a == "--tables" && hasValue) o.TablesDir = args[++i];
        else if (allowTable && a == "--table" && hasValue) o.Table = args[++i];
        else {
            err << (hasValue || (a != "--tables" && a != "--table") ? "unknown argument " + a : a + " needs a value")
                << "\n"
                << "usage: " << usage << "\n";
            return false;
        }
    }
    return true;
}

// Where the tables come from: a folder of .bytes files or the content package.
struct Source {
    Tables::Loader Loader;
    ConfigCheck::Presence Present;
};

bool MakeSource(const Options& o, Source& s, std::ostream& err) {
    if (o.TablesDir) {
        // With an error_code a failed lookup returns false instead of throwing, so it is reported
        // like a missing folder.
        std::error_code ec;
        if (!std::filesystem::is_directory(*o.TablesDir, ec)) {
            err << "tables folder " << *o.TablesDir << " does not exist\n";
            return false;
        }
        const std::string dir = *o.TablesDir;
        s.Loader = [dir](const std::string& asset) { return TableFiles::Read(TableFiles::PathIn(dir, asset)); };
        s.Present = [dir](const ConfigTableSchema& t) {
            std::error_code e;
            return std::filesystem::is_regular_file(TableFiles::PathIn(dir, t.AssetName), e);
        };
        return true;
    }
    // Without this stop Present would be false for each table, and a full dump would print an
    // empty object and return 0.
    if (!Engine::GetAssetSource()) {
        err << "no content package is open; give the tables folder with --tables DIR\n";
        return false;
    }
    s.Loader = &ConfigSystem::LoadByteBuf;
    s.Present = [](const ConfigTableSchema& t) {
        Engine::IAssetSource* src = Engine::GetAssetSource();
        return src && src->Exists(t.AssetName);
    };
    return true;
}

} // namespace

int ConfigCommands::Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (!Parse(args, true, "quarvel config dump [--tables DIR] [--table NAME]", o, err)) return 2;
    std::vector<const ConfigTableSchema*> which;
    if (o.Table) {
        const ConfigTableSchema* t = ConfigSchema::FindTable(*o.Table);
        if (!t) {
            err << "unknown table " << *o.Table
                << " (TbLevel, TbMap, TbPlanet, TbRace, TbBeing, TbShip, TbSkillTree, "
                   "TbSkin, TbHandBook, TbGlobalConst, TbItem)\n";
            return 2;
        }
        which.push_back(t);
    } else {
        // The addresses are used after the loop, so TableList must refer to a lasting list rather
        // than return a temporary.
        for (const auto& t : ConfigSchema::TableList()) which.push_back(&t);
    }
    Source src;
    if (!MakeSource(o, src, err)) return 1;
    // A table whose file does not exist is left out.
    std::vector<const ConfigTableSchema*> present;
    for (const ConfigTableSchema* t : which)
        if (src.Present(*t)) present.push_back(t);
    // A table asked for by name must exist, while a full dump passes over absent ones. With a name
    // given, which holds exactly one entry.
    if (o.Table && present.empty()) {
        err << which[0]->TableName << ": table file " << which[0]->AssetName << " does not exist\n";
        return 1;
    }
    Tables tables(src.Loader);
    // Write returns a count of failed tables; the status folds it to 1, with the other tables
    // already written to out.
    return ConfigDump::Write(tables, present, out, err) == 0 ? 0 : 1;
}

int ConfigCommands::Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (!Parse(args, false, "quarvel config check [--tables DIR]", o, err)) return 2;
    Source src;
    if (!MakeSource(o, src, err)) return 1;
    Tables tables(src.Loader);
    const std::vector<ConfigProblem> problems = ConfigCheck::Run(tables, src.Present);
    for (const ConfigProblem& p : problems) out << p.ToString() << "\n";
    if (problems.empty()) {
        out << "config check: no problems\n";
        return 0;
    }
    out << "config check: " << problems.size() << " problem(s)\n";
    return 1;
}

int ConfigCommands::Dump(const std::vector<std::string>& args, std::ostream& out) { return Dump(args, out, std::cerr); }
int ConfigCommands::Check(const std::vector<std::string>& args, std::ostream& out) {
    return Check(args, out, std::cerr);
}

} // namespace GameConfig
