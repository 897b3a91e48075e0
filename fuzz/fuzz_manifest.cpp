// Fuzz entry: manifest.json text. Parse either fails with a reason and leaves the
// output alone, or gives a manifest whose own JSON parses back to the same
// manifest (what the downloader writes, it must read).
#include "FuzzSupport.h"
#include "Framework/resource/Manifest.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    return 0;
}

namespace {
bool Same(const Framework::Manifest& a, const Framework::Manifest& b) {
    if (a.Version() != b.Version() || a.Assets().size() != b.Assets().size()) return false;
    for (size_t i = 0; i < a.Assets().size(); ++i) {
        const auto& x = a.Assets()[i];
        const auto& y = b.Assets()[i];
        if (x.name != y.name || x.path != y.path || x.size != y.size || x.sha256 != y.sha256 || x.kind != y.kind ||
            x.tags != y.tags)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Framework::Manifest m;
    m.SetVersion("untouched");
    std::string error;
    if (!Framework::Manifest::Parse(text, m, error)) {
        if (error.empty()) FuzzSupport::Fail("failed parse without a reason");
        if (m.Version() != "untouched" || !m.Assets().empty()) FuzzSupport::Fail("failed parse changed the output");
        return 0;
    }
    for (const auto& a : m.Assets()) {
        if (!Framework::Manifest::IsSafeRelativePath(a.path)) FuzzSupport::Fail("accepted a path outside the package");
        if (m.Find(a.name) != &a) FuzzSupport::Fail("lookup by name misses an asset");
    }
    Framework::Manifest again;
    if (!Framework::Manifest::Parse(m.ToJson(), again, error)) FuzzSupport::Fail("written manifest does not parse");
    if (!Same(m, again)) FuzzSupport::Fail("written manifest reads back different");
    return 0;
}
