// The byte encoding: compact integers in every length, floats, strings, lists,
// polymorphic records, and the canonical form the writer produces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFormatError.h"
#include "GameProto/ConfigWriter.h"
#include "GameProto/color.h"
#include "GameProto/test/Circle.h"
#include "GameProto/test/Rectangle.h"
#include "GameProto/test/Shape.h"
#include "GameProto/vector2.h"
#include "GameProto/vector3.h"

using namespace GameConfig;
using Bytes = std::vector<uint8_t>;

namespace {

// Pins the config encoding down to single bytes, reading and writing. The reading tests feed
// hand-written bytes to ConfigBuffer and watch both the value and the reader index, because values
// follow each other without separators and one wrong length would shift the rest. The writing
// tests check the length ConfigWriter chooses and read the result back through ConfigBuffer. Input
// that ends too early must throw ConfigFormatError, and for numbers the reader index must not have
// moved.
struct IntCase {
    Bytes bytes;
    int32_t value;
};

TEST(ConfigBufferInt, DecodesEveryLengthIncludingNonShortestForms) {
    // The leading one bits of the first byte give the number of bytes that follow, and the payload
    // is big-endian. For C0 40 00 the prefix 110 means two more bytes, and the remaining bits make
    // 0x4000, which is 16384. BF FF has the prefix 10 and 14 payload bits, all set: 16383.
    const IntCase cases[] = {
        {{0x00}, 0},
        {{0x7F}, 127},
        {{0x80, 0x80}, 128},
        {{0xBF, 0xFF}, 16383},
        {{0xC0, 0x40, 0x00}, 16384},
        {{0xDF, 0xFF, 0xFF}, 0x1FFFFF},
        {{0xE0, 0x20, 0x00, 0x00}, 0x200000},
        {{0xEF, 0xFF, 0xFF, 0xFF}, 0x0FFFFFFF},
        {{0xF0, 0x10, 0x00, 0x00, 0x00}, 0x10000000},
        {{0xF0, 0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {{0xF0, 0x80, 0x00, 0x00, 0x00}, INT32_MIN},
        {{0xFF, 0x00, 0x00, 0x00, 0x01}, 1}, // five-byte header: low bits ignored
        {{0xF7, 0x7F, 0xFF, 0xFF, 0xFF}, INT32_MAX},
        {{0x80, 0x05}, 5}, // longer than needed is still read
        {{0xC0, 0x00, 0x05}, 5},
        {{0xE0, 0x00, 0x00, 0x05}, 5},
        {{0xF0, 0x00, 0x00, 0x00, 0x05}, 5},
    };
    for (const auto& c : cases) {
        Bytes bytes = c.bytes;
        bytes.push_back(0x2A); // the next value must stay in place
        ConfigBuffer buf(bytes);
        // The cast to int makes the failure message print a number; a uint8_t would be printed as
        // a character.
        EXPECT_EQ(buf.ReadInt(), c.value) << "first byte " << int(c.bytes[0]);
        EXPECT_EQ(buf.ReaderIndex(), static_cast<int32_t>(c.bytes.size()));
        EXPECT_EQ(buf.ReadInt(), 42);
    }
}

TEST(ConfigBufferInt, TruncatedValueThrowsAndConsumesNothing) {
    // From no header at all to a header whose payload is one or more bytes short. A reader that
    // stepped over the header before checking the rest would leave an index of 1.
    const Bytes cases[] = {{}, {0x80}, {0xC0, 0x00}, {0xE0, 0x00, 0x00}, {0xF0, 0x00, 0x00, 0x00}, {0xFF}};
    for (const auto& bytes : cases) {
        ConfigBuffer buf(bytes);
        EXPECT_THROW(buf.ReadInt(), ConfigFormatError) << bytes.size() << " bytes";
        EXPECT_EQ(buf.ReaderIndex(), 0);
    }
    ConfigBuffer longBuf(Bytes{0xFF, 1, 2, 3, 4, 5, 6, 7}); // nine-byte form, one short
    EXPECT_THROW(longBuf.ReadLong(), ConfigFormatError);
    EXPECT_EQ(longBuf.ReaderIndex(), 0);
}

TEST(ConfigBufferLong, DecodesEveryLength) {
    // Unlike ReadInt, ReadLong uses the low bits of an F0 to F7 header: F1 00 00 00 01 is 2^32 +
    // 1. From F8 on the header announces longer forms, up to FF with eight full payload bytes.
    const std::pair<Bytes, int64_t> cases[] = {
        {{0x05}, 5},
        {{0xBF, 0xFF}, 16383},
        {{0xDF, 0xFF, 0xFF}, (1 << 21) - 1},
        {{0xEF, 0xFF, 0xFF, 0xFF}, (1 << 28) - 1},
        {{0xF1, 0x00, 0x00, 0x00, 0x01}, (int64_t(1) << 32) + 1},
        {{0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, (int64_t(1) << 42) - 1},
        {{0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, (int64_t(1) << 49) - 1},
        {{0xFE, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, int64_t(1) << 48},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {{0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0}, INT64_MIN},
        {{0xF0, 0x00, 0x00, 0x00, 0x07}, 7}, // non-shortest
    };
    for (const auto& [bytes, value] : cases) {
        ConfigBuffer buf(bytes);
        EXPECT_EQ(buf.ReadLong(), value) << "first byte " << int(bytes[0]);
        // Size counts the bytes still unread, so zero means the value used its whole encoding.
        EXPECT_EQ(buf.Size(), 0);
    }
}

TEST(ConfigWriter, WritesTheShortestFormAtEveryBoundary) {
    // Each added byte brings seven more payload bits, so the length changes at 2^7, 2^14, 2^21 and
    // 2^28. Negative numbers are written as their unsigned 32-bit pattern and need five bytes.
    const std::pair<int32_t, std::size_t> ints[] = {
        {0, 1},        {127, 1},        {128, 2},        {16383, 2},     {16384, 3}, {0x1FFFFF, 3},
        {0x200000, 4}, {0x0FFFFFFF, 4}, {0x10000000, 5}, {INT32_MAX, 5}, {-1, 5},    {INT32_MIN, 5},
    };
    for (const auto& [v, len] : ints) {
        ConfigWriter w;
        w.WriteInt(v);
        ASSERT_EQ(w.Length(), len) << v;
        // The reader ignores the low header bits, but the writer must leave them zero, so that a
        // value has one form only.
        if (len == 5) { EXPECT_EQ(w.Bytes()[0], 0xF0); }
        ConfigBuffer buf(w.Bytes());
        EXPECT_EQ(buf.ReadInt(), v);
    }
    // Tries the last value that fits k bytes and the first that does not. With k = 1 these are 127
    // in one byte and 128 in two; with k = 8, 2^56 - 1 takes eight and 2^56 takes nine.
    for (int k = 1; k <= 8; ++k) {
        for (const uint64_t v : {(uint64_t(1) << (7 * k)) - 1, uint64_t(1) << (7 * k)}) {
            ConfigWriter w;
            w.WriteUlong(v);
            const std::size_t want = v < (uint64_t(1) << (7 * k)) ? k : k + 1;
            EXPECT_EQ(w.Length(), want) << v;
            ConfigBuffer buf(w.Bytes());
            EXPECT_EQ(buf.ReadUlong(), v);
        }
    }
    // Negative numbers have the top bit set and INT64_MAX needs 63 bits. Both exceed the 56 bits
    // of the eight-byte form, so all three take nine.
    for (const int64_t v : {int64_t(-1), INT64_MIN, INT64_MAX}) {
        ConfigWriter w;
        w.WriteLong(v);
        EXPECT_EQ(w.Length(), 9u);
        ConfigBuffer buf(w.Bytes());
        EXPECT_EQ(buf.ReadLong(), v);
    }
}

TEST(ConfigBufferValues, FloatsBoolsAndVectors) {
    // Floats are four little-endian bytes: 00 00 C0 3F is 0x3FC00000, or 1.5. The thirteen bytes
    // are one float, one bool and the two floats of the vector, so the next ReadFloat finds
    // nothing left.
    ConfigBuffer buf(Bytes{0x00, 0x00, 0xC0, 0x3F, 0x02, 0x00, 0x00, 0x80, 0xBF, 0x00, 0x00, 0x20, 0x41});
    EXPECT_EQ(buf.ReadFloat(), 1.5f);
    EXPECT_TRUE(buf.ReadBool()); // any non-zero byte
    vector2 v = vector2::Deserializevector2(buf);
    EXPECT_EQ(v.X, -1.0f);
    EXPECT_EQ(v.Y, 10.0f);
    EXPECT_EQ(v.ToString(), "{ x:-1,y:10,}");
    EXPECT_THROW(buf.ReadFloat(), ConfigFormatError);

    ConfigBuffer three(Bytes{1, 2, 3});
    EXPECT_THROW(three.ReadFloat(), ConfigFormatError);
    EXPECT_EQ(three.ReaderIndex(), 0);

    ConfigWriter w;
    // Three floats for the vector3 and four for the color, read one after the other from the same
    // buffer.
    for (float f : {0.25f, -2.f, 0.1f, 1.f, 0.5f, 0.f, 1.f}) w.WriteFloat(f);
    ConfigBuffer vb(w.Bytes());
    EXPECT_EQ(vector3::Deserializevector3(vb).ToString(), "{ x:0.25,y:-2,z:0.1,}");
    EXPECT_EQ(color::Deserializecolor(vb).ToString(), "{ r:1,g:0.5,b:0,a:1,}");
}

TEST(ConfigBufferString, SizesZeroNegativeAndTooLarge) {
    ConfigBuffer empty(Bytes{0x00, 0x07});
    EXPECT_EQ(empty.ReadString(), "");
    EXPECT_EQ(empty.ReaderIndex(), 1);

    // The size decodes to -1 and gives an empty string. Only the five size bytes are consumed; the
    // x stays unread.
    ConfigBuffer negative(Bytes{0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 'x'});
    EXPECT_EQ(negative.ReadString(), "");
    EXPECT_EQ(negative.ReaderIndex(), 5);

    ConfigWriter w;
    // These four characters take twelve bytes in UTF-8, so a size that mixed up characters and
    // bytes would spoil the round trip.
    w.WriteString("能量水晶");
    ConfigBuffer utf8(w.Bytes());
    EXPECT_EQ(utf8.ReadString(), "能量水晶");

    ConfigBuffer tooLong(Bytes{0x05, 'a', 'b'});
    EXPECT_THROW(tooLong.ReadString(), ConfigFormatError);
}

TEST(ConfigBufferList, NegativeSizeFailsAndCapacityIsClampedToTheBytesLeft) {
    // The size decodes to -2. A list refuses it with std::length_error, where a string of negative
    // size reads as empty.
    ConfigBuffer negative(Bytes{0xF0, 0xFF, 0xFF, 0xFF, 0xFE});
    EXPECT_THROW(negative.ReadList<int32_t>([](ConfigBuffer& b) { return b.ReadInt(); }), std::length_error);

    // A count of a billion over three bytes: the capacity stays at three and the
    // reads fail on the fourth element instead of allocating first.
    ConfigWriter w;
    w.WriteSize(1'000'000'000);
    w.WriteInt(1);
    w.WriteInt(2);
    w.WriteInt(3);
    ConfigBuffer huge(w.Bytes());
    // A second buffer over the same bytes, because the capacity has to be asked for right after
    // the size is read, with exactly three bytes left. ListCapacity gives the smaller of the count
    // and the bytes left.
    ConfigBuffer probe(w.Bytes());
    probe.ReadSize();
    EXPECT_EQ(probe.ListCapacity(1'000'000'000), 3u);
    EXPECT_EQ(probe.ListCapacity(2), 2u);
    EXPECT_THROW(huge.ReadList<int32_t>([](ConfigBuffer& b) { return b.ReadInt(); }), ConfigFormatError);
}

TEST(ConfigBufferPolymorphic, ReadsTheSubtypeNamedByItsIdAndRejectsUnknownIds) {
    // Three records stand back to back, each led by its type id. The unknown id comes last because
    // reading cannot go on after it.
    ConfigWriter w;
    w.WriteInt(test::Rectangle::TypeId);
    w.WriteFloat(2.f);
    w.WriteFloat(0.5f);
    w.WriteInt(test::Circle::TypeId);
    w.WriteFloat(3.f);
    w.WriteInt(12345);
    ConfigBuffer buf(w.Bytes());
    auto rect = test::Shape::DeserializeShape(buf);
    ASSERT_EQ(rect->GetTypeId(), test::Rectangle::TypeId);
    EXPECT_EQ(rect->ToString(), "{ Width:2,Height:0.5,}");
    auto circle = test::Shape::DeserializeShape(buf);
    ASSERT_EQ(circle->GetTypeId(), test::Circle::TypeId);
    // The cast is unchecked, so it depends on the ASSERT on the type id just before it.
    EXPECT_EQ(static_cast<const test::Circle&>(*circle).Radius, 3.f);
    // Written out instead of EXPECT_THROW because the exception itself is examined: it must carry
    // no message.
    try {
        test::Shape::DeserializeShape(buf);
        FAIL() << "unknown type id accepted";
    } catch (const ConfigFormatError& e) { EXPECT_FALSE(e.HasMessage()); }
}

} // namespace
