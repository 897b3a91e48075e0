#pragma once
// ConfigDump: renders decoded tables as one JSON object, members by table property
// name in the holder's order: a map table is an array of its rows in file order,
// the one-row table an object; fields by record field name, nested records as
// objects, lists as arrays, an empty optional as null, vectors as {"x":..,"y":..}.
// Floats are written in their shortest form, so a dump of compiled tables matches
// the JSON they were compiled from.
#include <ostream>
#include <vector>

#include "GameProto/ConfigSchema.h"
#include "GameProto/Tables.h"

namespace GameConfig {

class ConfigDump {
public:
    // Writes the tables that decode to out; for each one that does not, a line
    // "<table>: <error>" to err. Returns the number of tables that failed.
    static int Write(Tables& tables, const std::vector<const ConfigTableSchema*>& which, std::ostream& out,
                     std::ostream& err);

    // One line describing a decode failure (ConfigFormatError carries no text).
    static std::string Describe(const std::exception& e);
};

} // namespace GameConfig
