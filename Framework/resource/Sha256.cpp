/*
 * Computes SHA-256 through OpenSSL's EVP calls, in one step over memory or piece by piece over a
 * file; both ways end in the same hex encoder, so their results compare as plain strings.
 */
#include "Framework/resource/Sha256.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

namespace Framework {
namespace {

std::string ToHex(const unsigned char* d, unsigned n) {
    static const char* kDigits = "0123456789abcdef";
    std::string s(size_t(n) * 2, '0');
    for (unsigned i = 0; i < n; ++i) {
        // High four bits first: byte 0x3a becomes '3', then 'a'.
        s[2 * i] = kDigits[d[i] >> 4];
        s[2 * i + 1] = kDigits[d[i] & 15];
    }
    return s;
}

struct CtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
// unique_ptr skips its deleter on null, so a failed fopen never reaches fclose.
struct FileClose {
    void operator()(FILE* f) const { std::fclose(f); }
};

} // namespace

std::string Sha256::Hex(const void* data, size_t size) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned len = 0;
    if (EVP_Digest(data, size, md, &len, EVP_sha256(), nullptr) != 1) return {};
    return ToHex(md, len);
}

bool Sha256::FileHex(const std::string& path, std::string& hexOut, std::string& error) {
    std::unique_ptr<FILE, FileClose> f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        error = "cannot open " + path;
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) {
        error = "SHA-256 unavailable";
        return false;
    }
    unsigned char buf[64 * 1024];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) EVP_DigestUpdate(ctx.get(), buf, n);
    // fread returns 0 at the end of the file and on failure alike; without this test, a partly
    // read file would yield the digest of its first part.
    if (std::ferror(f.get())) {
        error = "read error in " + path;
        return false;
    }
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned len = 0;
    EVP_DigestFinal_ex(ctx.get(), md, &len);
    // The failure returns above leave hexOut as the caller passed it.
    hexOut = ToHex(md, len);
    return true;
}

} // namespace Framework
