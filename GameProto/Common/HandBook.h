#pragma once
// One handbook entry: page, unlock rule, icon and what it describes.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"
#include "GameProto/Common/HandBookType.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

class HandBook : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A000C;

    explicit HandBook(ConfigBuffer& buf);
    static HandBook DeserializeHandBook(ConfigBuffer& buf);

    const int32_t ID;
    const std::string Name;
    const std::string Des;
    const HandBookType Type;
    const int32_t Cost;
    const std::string IconName;
    const int32_t ConfigID;
    const int32_t CustomData;

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("ID", ID);
        v("Name", Name);
        v("Des", Des);
        v("Type", Type);
        v("Cost", Cost);
        v("IconName", IconName);
        v("ConfigID", ConfigID);
        v("CustomData", CustomData);
    }
};

} // namespace GameConfig::Common
