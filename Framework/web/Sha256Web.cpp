// Sha256 for the browser build, where OpenSSL is not linked: the FIPS 180-4
// algorithm over 64-byte blocks. Every downloaded file is checked with it, so a
// wrong digest shows at once as refused content.
#include "Framework/resource/Sha256.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Framework {
namespace {

constexpr uint32_t kK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

inline uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// One object hashes one message: call Update as often as needed, then FinishHex once, because the
// padding goes through the same state and a second call would hash it as data.
class Digest {
public:
    // Bytes collect in m_block until 64 are there, so the result doesn't depend on how the input
    // is split. After 100 bytes, one block has been hashed and 36 bytes wait with m_fill at 36.
    void Update(const uint8_t* p, size_t n) {
        m_length += n;
        while (n > 0) {
            const size_t take = std::min(n, size_t(64) - m_fill);
            std::memcpy(m_block + m_fill, p, take);
            m_fill += take;
            p += take;
            n -= take;
            if (m_fill == 64) {
                Block(m_block);
                m_fill = 0;
            }
        }
    }
    std::string FinishHex() {
        // Taken before the padding, since Update also counts the padding bytes in m_length.
        const uint64_t bits = m_length * 8;
        const uint8_t one = 0x80, zero = 0;
        // For a 3-byte message the 0x80 brings m_fill to 4, 52 zeros bring it to 56, and the 8
        // length bytes complete the block, which hashes it. If m_fill is already past 56, the
        // zeros finish that block and run on to 56 in the next.
        Update(&one, 1);
        while (m_fill != 56) Update(&zero, 1);
        uint8_t len[8];
        for (int i = 0; i < 8; ++i) len[i] = uint8_t(bits >> (56 - 8 * i));
        Update(len, 8);
        static const char* kDigits = "0123456789abcdef";
        std::string hex(64, '0');
        for (int i = 0; i < 8; ++i)
            for (int b = 0; b < 4; ++b) {
                // The most significant byte of each word comes first, whatever the machine's byte
                // order.
                const uint8_t byte = uint8_t(m_h[i] >> (24 - 8 * b));
                hex[size_t(i * 8 + b * 2)] = kDigits[byte >> 4];
                hex[size_t(i * 8 + b * 2 + 1)] = kDigits[byte & 15];
            }
        return hex;
    }

private:
    // Mixes one 64-byte block into m_h. The block is read as 16 big-endian words and stretched to
    // 64, one for each round.
    void Block(const uint8_t* p) {
        uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 | p[4 * i + 3];
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = m_h[0], b = m_h[1], c = m_h[2], d = m_h[3], e = m_h[4], f = m_h[5], g = m_h[6], h = m_h[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kK[i] + w[i];
            const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // Adding to the old state, not replacing it, chains this block to all the earlier ones.
        m_h[0] += a;
        m_h[1] += b;
        m_h[2] += c;
        m_h[3] += d;
        m_h[4] += e;
        m_h[5] += f;
        m_h[6] += g;
        m_h[7] += h;
    }

    uint32_t m_h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    uint8_t m_block[64] = {};
    size_t m_fill = 0;
    uint64_t m_length = 0;
};

// unique_ptr doesn't call its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileClose {
    void operator()(FILE* f) const { std::fclose(f); }
};

} // namespace

std::string Sha256::Hex(const void* data, size_t size) {
    Digest d;
    d.Update(static_cast<const uint8_t*>(data), size);
    return d.FinishHex();
}

// Hashes the file in pieces, so its size doesn't matter to memory use. hexOut is written only on
// success and error only on failure.
bool Sha256::FileHex(const std::string& path, std::string& hexOut, std::string& error) {
    std::unique_ptr<FILE, FileClose> f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        error = "cannot open " + path;
        return false;
    }
    Digest d;
    uint8_t buf[64 * 1024];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) d.Update(buf, n);
    // fread returns 0 at the end of the file and on failure alike; without this test a partly read
    // file would yield a digest.
    if (std::ferror(f.get())) {
        error = "read error in " + path;
        return false;
    }
    hexOut = d.FinishHex();
    return true;
}

} // namespace Framework
