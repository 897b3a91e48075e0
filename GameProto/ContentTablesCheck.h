#pragma once
// ContentTablesCheck: whether a content package's tables are fit to play before
// the game takes it: every table decodes, every one but the optional item table
// and the one-row constants has rows, and ConfigCheck's rules between tables hold.
// Run on downloaded content before the device switches to it, and by
// `quarvel content verify`. Holds no state.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace GameConfig {

class ContentTablesCheck {
public:
    // The bytes of an asset by name; false when the package has no such file.
    using Reader = std::function<bool(const std::string& asset, std::vector<uint8_t>& out)>;
    // One "<asset>: <problem>" line per problem; empty when the tables are fit.
    static std::vector<std::string> Run(const Reader& read);
};

} // namespace GameConfig
