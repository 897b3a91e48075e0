#pragma once
// ConfigProblem: one fault found in config content, naming where it is: the source
// file (when there is one), the table, the row (its id, or "#index" when the row
// has no readable id) and the field path ("RaceList[1].RaceID").
#include <string>

namespace GameConfig {

struct ConfigProblem {
    std::string File;
    std::string Table;
    std::string Row;
    std::string Field;
    std::string Message;

    // "file: TbLevel row 1001, field MapID: message" (parts that are empty are left out).
    std::string ToString() const {
        std::string s;
        if (!File.empty()) s += File + ": ";
        s += Table;
        if (!Row.empty()) s += " row " + Row;
        if (!Field.empty()) s += (Row.empty() ? " field " : ", field ") + Field;
        s += ": " + Message;
        return s;
    }
};

} // namespace GameConfig
