// SHA-256 members shared by the desktop (OpenSSL) and browser (portable) digests.
#include "Framework/resource/Sha256.h"

namespace Framework {

bool Sha256::IsHexDigest(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace Framework
