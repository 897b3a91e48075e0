// Fuzz entry: one config table file. The bytes are read as every one of the
// eleven tables through the game's Tables holder (decode, then reference
// resolution) and rendered by the dump command's writer. A table that cannot be
// decoded must fail with an exception the loader reports (std::exception), never
// with a crash, a hang or a runaway allocation.
#include "FuzzSupport.h"
#include "GameProto/ConfigDump.h"
#include "GameProto/ConfigSchema.h"
#include "GameProto/Tables.h"

#include <sstream>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    GameConfig::Tables tables([&](const std::string&) { return GameConfig::ConfigBuffer(bytes); });
    std::vector<const GameConfig::ConfigTableSchema*> all;
    for (const auto& t : GameConfig::ConfigSchema::TableList()) all.push_back(&t);
    std::ostringstream out, err;
    const int failed = GameConfig::ConfigDump::Write(tables, all, out, err);
    // Every failure is reported by name, one line each.
    if (failed < 0 || failed > static_cast<int>(all.size())) FuzzSupport::Fail("failure count out of range");
    if ((failed == 0) != err.str().empty()) FuzzSupport::Fail("failures and their report disagree");
    return 0;
}
