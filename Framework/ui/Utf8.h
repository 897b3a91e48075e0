#pragma once
// Utf8SequenceLength: how many bytes the UTF-8 sequence starting with a lead byte
// takes, for the text widgets that walk a string character by character. A byte
// that cannot start a sequence counts as one, so a broken string still advances.
#include <cstddef>

namespace Framework {

inline size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

} // namespace Framework
