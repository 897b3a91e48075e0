// The HTTP client's members shared by the desktop (libcurl) and browser (fetch) clients.
#include "Framework/resource/HttpClient.h"

#include <cctype>

namespace Framework {

std::string HttpClient::JoinUrl(const std::string& base, const std::string& relative) {
    std::string url = base;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += '/';
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char ch : relative) {
        if (std::isalnum(ch) || ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~') url += char(ch);
        else {
            url += '%';
            url += hex[ch >> 4];
            url += hex[ch & 15];
        }
    }
    return url;
}

} // namespace Framework
