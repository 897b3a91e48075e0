#pragma once
// ByteRanges: reads a Range header ("bytes=0-99,200-,-50") against a file size.
// A header that is not a byte range, or cannot be read, is ignored (the whole
// file is sent, as HTTP allows); ranges the server will not serve are refused
// with 416: none satisfiable, more than the cap, or overlapping ones (which would
// let one small request ask for many copies of a large file). Plain values.
#include <cstdint>
#include <string>
#include <vector>

namespace Quarvel {

struct ByteRange {
    uint64_t first = 0; // inclusive
    uint64_t last = 0;  // inclusive
    uint64_t Length() const { return last - first + 1; }
};

struct ByteRanges {
    enum class Kind { Whole, Ranges, Unsatisfiable, TooMany, Overlapping };
    Kind kind = Kind::Whole;
    std::vector<ByteRange> ranges; // in the order asked, when kind is Ranges

    static ByteRanges Parse(const std::string& header, uint64_t size, size_t maxRanges);
};

} // namespace Quarvel
