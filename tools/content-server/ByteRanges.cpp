/*
 * Splits the header at its commas, turns each part into inclusive offsets cut to the file's size,
 * then looks for overlaps in a sorted copy. Nothing is kept between calls: the result starts as
 * Kind::Whole with no ranges, and a malformed part drops what was gathered by returning a fresh
 * one. Parts that lie past the end are left out as long as another part can be served.
 */
#include "tools/content-server/ByteRanges.h"

#include <algorithm>

namespace Quarvel {

namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// Digits only, no sign, no overflow (19 digits is below 2^63).
bool Number(const std::string& s, uint64_t& out) {
    // Nineteen nines are still below 2^64, so the sum below cannot wrap; leading zeros count
    // towards the 19.
    if (s.empty() || s.size() > 19) return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + uint64_t(c - '0');
    }
    return true;
}

} // namespace

ByteRanges ByteRanges::Parse(const std::string& header, uint64_t size, size_t maxRanges) {
    ByteRanges r;
    const std::string h = Trim(header);
    if (h.compare(0, 6, "bytes=") != 0) return r; // another unit, or none: the whole file
    std::vector<std::string> specs;
    size_t start = 6;
    while (start <= h.size()) {
        size_t comma = h.find(',', start);
        if (comma == std::string::npos) comma = h.size();
        const std::string spec = Trim(h.substr(start, comma - start));
        if (!spec.empty()) specs.push_back(spec);
        // Counting stops early: a header of thousands of ranges is not read to the end.
        if (specs.size() > maxRanges) {
            r.kind = Kind::TooMany;
            return r;
        }
        start = comma + 1;
    }
    if (specs.empty()) return r;
    bool anySatisfiable = false;
    for (const std::string& spec : specs) {
        const size_t dash = spec.find('-');
        if (dash == std::string::npos) return ByteRanges{};
        const std::string a = Trim(spec.substr(0, dash)), b = Trim(spec.substr(dash + 1));
        uint64_t first = 0, last = 0;
        if (a.empty()) {
            // Suffix: the last b bytes.
            if (!Number(b, last)) return ByteRanges{};
            if (last == 0 || size == 0) continue;
            // With size 1000, -50 gives 950-999; with size 30 it gives 0-29, the whole file.
            first = last >= size ? 0 : size - last;
            last = size - 1;
        } else {
            if (!Number(a, first)) return ByteRanges{};
            if (b.empty()) last = size ? size - 1 : 0;
            else if (!Number(b, last) || last < first) return ByteRanges{};
            // This also skips every range of an empty file, so size - 1 below cannot wrap.
            if (first >= size) continue;
            last = std::min(last, size - 1);
        }
        anySatisfiable = true;
        r.ranges.push_back({first, last});
    }
    if (!anySatisfiable) {
        r.ranges.clear();
        r.kind = Kind::Unsatisfiable;
        return r;
    }
    // Sorting a copy keeps the order asked in r.ranges. Once sorted by first, comparing neighbours
    // is enough: 0-99,100-199 passes, 0-99,99-150 does not.
    std::vector<ByteRange> sorted = r.ranges;
    std::sort(sorted.begin(), sorted.end(), [](const ByteRange& x, const ByteRange& y) { return x.first < y.first; });
    for (size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i].first <= sorted[i - 1].last) {
            r.ranges.clear();
            r.kind = Kind::Overlapping;
            return r;
        }
    r.kind = Kind::Ranges;
    return r;
}

} // namespace Quarvel
