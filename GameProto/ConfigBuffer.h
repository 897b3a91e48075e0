#pragma once
// ConfigBuffer: a read cursor over the bytes of one config file. It owns the bytes;
// ReaderIndex moves forward as values are read and WriterIndex marks the end of the
// readable data. Every read checks the bytes it needs first and raises
// ConfigFormatError without consuming anything when they are not there.
// The readers are inline: decoding a table is a tight loop over these calls.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameProto/ConfigFormatError.h"

namespace GameConfig {

class ConfigBuffer {
public:
    ConfigBuffer() = default;
    explicit ConfigBuffer(std::vector<uint8_t> bytes)
        : m_Bytes(std::move(bytes)), m_ReaderIndex(0), m_WriterIndex(static_cast<int32_t>(m_Bytes.size())) {
        if (m_Bytes.size() > static_cast<std::size_t>(INT32_MAX))
            throw std::length_error("config file larger than 2 GiB");
    }

    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    int32_t ReaderIndex() const { return m_ReaderIndex; }
    int32_t WriterIndex() const { return m_WriterIndex; }
    int32_t Size() const { return m_WriterIndex - m_ReaderIndex; } // remaining bytes

    bool ReadBool() {
        Need(1);
        return m_Bytes[m_ReaderIndex++] != 0;
    }

    // 32-bit compact integer; the header byte's leading ones give the length.
    uint32_t ReadUint() {
        Need(1);
        const uint8_t* p = m_Bytes.data() + m_ReaderIndex;
        const uint32_t h = p[0];
        if (h < 0x80) {
            m_ReaderIndex += 1;
            return h;
        }
        if (h < 0xC0) {
            Need(2);
            m_ReaderIndex += 2;
            return ((h & 0x3F) << 8) | p[1];
        }
        if (h < 0xE0) {
            Need(3);
            m_ReaderIndex += 3;
            return ((h & 0x1F) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
        if (h < 0xF0) {
            Need(4);
            m_ReaderIndex += 4;
            return ((h & 0x0F) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        }
        // Five bytes: the header's low bits carry nothing.
        Need(5);
        m_ReaderIndex += 5;
        return (uint32_t(p[1]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 8) | p[4];
    }
    int32_t ReadInt() { return static_cast<int32_t>(ReadUint()); }
    int32_t ReadSize() { return ReadInt(); }

    // 64-bit compact integer: lengths 1..9, the payload most significant byte first.
    uint64_t ReadUlong() {
        Need(1);
        const uint8_t* p = m_Bytes.data() + m_ReaderIndex;
        const uint64_t h = p[0];
        int extra;     // bytes after the header
        uint64_t high; // value bits kept in the header
        if (h < 0x80) {
            m_ReaderIndex += 1;
            return h;
        } else if (h < 0xC0) {
            extra = 1;
            high = h & 0x3F;
        } else if (h < 0xE0) {
            extra = 2;
            high = h & 0x1F;
        } else if (h < 0xF0) {
            extra = 3;
            high = h & 0x0F;
        } else if (h < 0xF8) {
            extra = 4;
            high = h & 0x07;
        } else if (h < 0xFC) {
            extra = 5;
            high = h & 0x03;
        } else if (h < 0xFE) {
            extra = 6;
            high = h & 0x01;
        } else if (h == 0xFE) {
            extra = 7;
            high = 0;
        } else {
            extra = 8;
            high = 0;
        }
        Need(1 + extra);
        uint64_t v = high;
        for (int i = 1; i <= extra; ++i) v = (v << 8) | p[i];
        m_ReaderIndex += 1 + extra;
        return v;
    }
    int64_t ReadLong() { return static_cast<int64_t>(ReadUlong()); }

    float ReadFloat() {
        Need(4);
        const uint8_t* p = m_Bytes.data() + m_ReaderIndex;
        const uint32_t bits = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
        m_ReaderIndex += 4;
        float f;
        std::memcpy(&f, &bits, sizeof f); // std::bit_cast is missing from the browser's libc++
        return f;
    }

    // Size-prefixed UTF-8; a size of 0 or less is the empty string.
    std::string ReadString() {
        const int32_t n = ReadSize();
        if (n <= 0) return std::string();
        Need(n);
        std::string s(reinterpret_cast<const char*>(m_Bytes.data() + m_ReaderIndex), static_cast<std::size_t>(n));
        m_ReaderIndex += n;
        return s;
    }

    // Initial capacity of a list of n elements: never more than the bytes left, so
    // a corrupt size cannot make us allocate gigabytes before the reads fail.
    // A negative size cannot be a list.
    std::size_t ListCapacity(int32_t n) const {
        if (n < 0) throw std::length_error("negative list size " + std::to_string(n));
        return static_cast<std::size_t>(std::min(n, Size()));
    }

    // A list of T read with fn(buffer) per element.
    template <class T, class Fn>
    std::vector<T> ReadList(Fn&& fn) {
        const int32_t n = ReadSize();
        std::vector<T> list;
        list.reserve(ListCapacity(n));
        for (int32_t i = 0; i < n; ++i) list.push_back(fn(*this));
        return list;
    }

private:
    void Need(int32_t n) const {
        if (m_WriterIndex - m_ReaderIndex < n) [[unlikely]]
            Truncated(m_ReaderIndex);
    }
    // Out of line so the readers stay small enough to inline.
    [[noreturn, gnu::noinline, gnu::cold]] static void Truncated(int32_t at) { throw ConfigFormatError(at); }

    std::vector<uint8_t> m_Bytes;
    int32_t m_ReaderIndex = 0;
    int32_t m_WriterIndex = 0;
};

} // namespace GameConfig
