#pragma once
// ConfigRecord: the base of every table row and nested config record. Records are
// immutable after reading; the type id matters only for polymorphic records,
// whose encoding starts with the concrete type's id.
#include <cstdint>
#include <string>

namespace GameConfig {

class ConfigRecord {
public:
    virtual ~ConfigRecord() = default;
    virtual int32_t GetTypeId() const = 0;
    virtual std::string ToString() const = 0;

protected:
    ConfigRecord() = default;
    ConfigRecord(const ConfigRecord&) = default;
    ConfigRecord& operator=(const ConfigRecord&) = default;
};

} // namespace GameConfig
