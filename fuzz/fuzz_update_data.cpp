// Fuzz entry: the remote update data (JSON from the network). Parse either fails
// with a reason and leaves the output alone, or fills enumerations that are in
// range.
#include "FuzzSupport.h"
#include "GameMain/launcher/UpdateData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameMain::UpdateData d;
    d.CurrentVersion = "untouched";
    std::string error;
    if (!GameMain::UpdateData::Parse(text, d, error)) {
        if (error.empty()) FuzzSupport::Fail("failed parse without a reason");
        if (d.CurrentVersion != "untouched") FuzzSupport::Fail("failed parse changed the output");
        return 0;
    }
    auto inRange = [](auto e) { return static_cast<int>(e) >= 0 && static_cast<int>(e) <= 2; };
    if (!inRange(d.Type) || !inRange(d.Style) || !inRange(d.Notice)) FuzzSupport::Fail("enumeration out of range");
    return 0;
}
