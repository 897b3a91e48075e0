/*
 * Decodes a package's tables through a private Tables holder and gathers the problems as text
 * lines. ConfigCheck runs first and the row counts follow on the same holder, so tables it has
 * already read are not decoded again.
 */
#include "GameProto/ContentTablesCheck.h"

#include "GameProto/AllTables.h"
#include "GameProto/ConfigCheck.h"
#include "GameProto/ConfigSchema.h"

#include <stdexcept>

namespace GameConfig {

namespace {

template <class T>
void NeedRows(Tables& tables, const T& (Tables::*getter)(), std::vector<std::string>& out) {
    try {
        if ((tables.*getter)().DataList().empty()) out.push_back(std::string(T::AssetName) + ": the table has no rows");
    } catch (const std::exception&) {
        // Reported by ConfigCheck with the decoding error.
    }
}

} // namespace

std::vector<std::string> ContentTablesCheck::Run(const Reader& read) {
    // A Loader can only return a buffer, so a failed read has to become an exception. Capturing
    // read by reference is fine because the holder ends with this call.
    Tables tables([&read](const std::string& asset) {
        std::vector<uint8_t> bytes;
        if (!read(asset, bytes)) throw std::runtime_error("config table " + asset + " cannot be read");
        return ConfigBuffer(std::move(bytes));
    });
    auto present = [&read](const ConfigTableSchema& t) {
        std::vector<uint8_t> bytes;
        return read(t.AssetName, bytes);
    };
    std::vector<std::string> out;
    for (const ConfigProblem& p : ConfigCheck::Run(tables, present)) {
        // Puts the asset name in front, such as "common_tblevel" for "TbLevel"; a name the schema
        // does not know is kept as it is.
        const ConfigTableSchema* t = ConfigSchema::FindTable(p.Table);
        out.push_back((t ? std::string(t->AssetName) : p.Table) + ": " + p.ToString());
    }
    NeedRows(tables, &Tables::TbRace, out);
    NeedRows(tables, &Tables::TbPlanet, out);
    NeedRows(tables, &Tables::TbBeing, out);
    NeedRows(tables, &Tables::TbMap, out);
    NeedRows(tables, &Tables::TbShip, out);
    NeedRows(tables, &Tables::TbHandBook, out);
    NeedRows(tables, &Tables::TbSkillTree, out);
    NeedRows(tables, &Tables::TbSkin, out);
    return out;
}

} // namespace GameConfig
