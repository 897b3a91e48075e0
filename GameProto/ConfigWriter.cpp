/*
 * Appends values to one growing byte buffer, with no padding or type marks between them, so a
 * reader must ask for the same types in the same order. Compact integers state their own length in
 * the leading bits of the first byte, followed by the value with its high bytes first.
 */
#include "GameProto/ConfigWriter.h"

#include <cstring>

#include <bit>
#include <stdexcept>

namespace GameConfig {

// 300 (0x12C) needs two bytes: 0x80 | 1 = 0x81, then 0x2C. A negative int32 arrives here as a
// large unsigned value and takes all five bytes.
void ConfigWriter::WriteUint(uint32_t v) {
    if (v < 0x80u) {
        m_Bytes.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x4000u) {
        m_Bytes.push_back(static_cast<uint8_t>(0x80 | (v >> 8)));
        m_Bytes.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x200000u) {
        m_Bytes.push_back(static_cast<uint8_t>(0xC0 | (v >> 16)));
        m_Bytes.push_back(static_cast<uint8_t>(v >> 8));
        m_Bytes.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x10000000u) {
        m_Bytes.push_back(static_cast<uint8_t>(0xE0 | (v >> 24)));
        m_Bytes.push_back(static_cast<uint8_t>(v >> 16));
        m_Bytes.push_back(static_cast<uint8_t>(v >> 8));
        m_Bytes.push_back(static_cast<uint8_t>(v));
    } else {
        m_Bytes.push_back(0xF0);
        m_Bytes.push_back(static_cast<uint8_t>(v >> 24));
        m_Bytes.push_back(static_cast<uint8_t>(v >> 16));
        m_Bytes.push_back(static_cast<uint8_t>(v >> 8));
        m_Bytes.push_back(static_cast<uint8_t>(v));
    }
}

// For 300, k stops at 2, so the prefix 0x80 and the high bits 1 give 0x81, then 0x2C, the same
// bytes as WriteUint.
void ConfigWriter::WriteUlong(uint64_t v) {
    // Length k (1..8) holds 7k value bits; the header carries (8 - k) of them
    // below its k leading length bits. Nine bytes: 0xFF and the full value.
    int len = 9;
    for (int k = 1; k <= 8; ++k) {
        if (v < (uint64_t(1) << (7 * k))) {
            len = k;
            break;
        }
    }
    if (len == 9) {
        m_Bytes.push_back(0xFF);
        for (int i = 7; i >= 0; --i) m_Bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return;
    }
    const int extra = len - 1;
    // The shift moves ones into the low byte and the cast keeps only that: len 3 gives 0x3FC0, so
    // 0xC0.
    const uint8_t prefix = static_cast<uint8_t>(0xFF00u >> (len - 1)); // len-1 leading ones
    const uint8_t high = static_cast<uint8_t>(extra < 8 ? (v >> (8 * extra)) : 0);
    m_Bytes.push_back(static_cast<uint8_t>(prefix | high));
    for (int i = extra - 1; i >= 0; --i) m_Bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Shifting fixes the byte order on every host: 1.0f (0x3F800000) is written as 00 00 80 3F.
void ConfigWriter::WriteFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits); // std::bit_cast is missing from the browser's libc++
    m_Bytes.push_back(static_cast<uint8_t>(bits));
    m_Bytes.push_back(static_cast<uint8_t>(bits >> 8));
    m_Bytes.push_back(static_cast<uint8_t>(bits >> 16));
    m_Bytes.push_back(static_cast<uint8_t>(bits >> 24));
}

// The size counts bytes, not characters. The check comes first, so an oversized string throws
// before anything is appended.
void ConfigWriter::WriteString(std::string_view s) {
    if (s.size() > static_cast<std::size_t>(INT32_MAX)) throw std::length_error("string too long for a config file");
    WriteSize(static_cast<int32_t>(s.size()));
    WriteRaw(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

} // namespace GameConfig
