#pragma once
// ConfigWriter: builds config file bytes in the canonical encoding (the shortest
// form of every compact integer, little-endian floats, size-prefixed strings and
// lists). The table compiler writes with it; tests and benchmarks build inputs with it.
#include <cstdint>
#include <string_view>
#include <vector>

namespace GameConfig {

class ConfigWriter {
public:
    void WriteBool(bool v) { m_Bytes.push_back(v ? 1 : 0); }
    void WriteUint(uint32_t v);
    void WriteInt(int32_t v) { WriteUint(static_cast<uint32_t>(v)); }
    void WriteSize(int32_t n) { WriteInt(n); }
    void WriteUlong(uint64_t v);
    void WriteLong(int64_t v) { WriteUlong(static_cast<uint64_t>(v)); }
    void WriteFloat(float v);
    void WriteString(std::string_view s);
    void WriteRaw(const uint8_t* data, std::size_t n) { m_Bytes.insert(m_Bytes.end(), data, data + n); }

    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    std::vector<uint8_t> Take() { return std::move(m_Bytes); }
    std::size_t Length() const { return m_Bytes.size(); }

private:
    std::vector<uint8_t> m_Bytes;
};

} // namespace GameConfig
