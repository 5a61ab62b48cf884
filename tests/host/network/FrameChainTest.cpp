/*
 * Checks the framing of game messages, from single encryption layers up to a stream cut into
 * arbitrary reads. A body passes through the XOR layer and then the shift layer, and each puts a
 * marker and a little-endian length before what it wraps. SocketProcessor takes the stream apart
 * by the outer head and hands finished bodies to a callback. Most expectations are literal bytes,
 * so a change to the wire format shows up here even if encrypting and decrypting still agree with
 * each other.
 */
#include "host/network/FrameChain.h"

#include "engine/core/Error.h"
#include "host/crypto/ShiftBytesEncryptor.h"
#include "host/crypto/XorEncryptor.h"
#include "host/network/MessageHandler.h"
#include "host/network/SocketProcessor.h"

#include <gmock/gmock.h>

#include <set>

namespace Vantrel::Network
{

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The body 05 00 under the XOR key 01 … 08.
const Bytes HeartbeatFrame = {0x62, 0x08, 0x0D, 0x00, 0x2D, 0x27, 0x28, 0x30, 0x2A,
                              0x2B, 0x33, 0x2D, 0x00, 0x07, 0x03, 0x01, 0x0C};

// Replaces the random key by a known one, so that whole frames can be compared with literal bytes.
struct FixedKeyXorEncryptor : Crypto::XorEncryptor
{
    FixedKeyXorEncryptor() : XorEncryptor(8) {}
    Bytes GenerateKey() const override { return {1, 2, 3, 4, 5, 6, 7, 8}; }
};

Bytes Join(std::initializer_list<Bytes> pieces)
{
    Bytes stream;
    for (const Bytes& piece : pieces)
        stream.insert(stream.end(), piece.begin(), piece.end());
    return stream;
}

class Frames : public testing::Test
{
protected:
    Frames() { chain.AddGameEncryptors(); }

    // A fresh processor serves every call, so an unfinished frame is not carried over into the
    // next call.
    std::vector<Bytes> Deliver(std::initializer_list<ByteView> reads) const
    {
        std::vector<Bytes> messages;
        SocketProcessor processor(chain, [&](Bytes message) { messages.push_back(std::move(message)); });
        for (const ByteView read : reads)
            processor.Process(read);
        return messages;
    }

    FrameChain chain;
};

}

TEST_F(Frames, TheyMatchBytesWorkedOutByHandAtBothMarkerWidths)
{
    // Marker 1 announces a two-byte length and marker 2 a four-byte one. For the body 05 00 the
    // inside is 8 key bytes, marker, 2 length bytes and 2 body bytes, which is 13 or 0x0D. With
    // the shift key byte, outer marker and outer length that makes 17. For 65536 bytes both
    // lengths are long: 8 + 1 + 4 + 65536 = 65549 inside and 65555 in all.
    const struct
    {
        Bytes Body;
        Bytes Front;
        std::size_t Size;
        std::uint8_t Last;
    } cases[] = {
        {{5, 0}, HeartbeatFrame, 17, 0x0C},
        // The longest body with a short inner length; the outer length is long already.
        {Bytes(65535),
         {0x62, 0x09, 0x0A, 0x00, 0x08, 0x00, 0x26, 0x2E, 0x28, 0x29, 0x31, 0x2B, 0x2C, 0x34, 0x00, 0xFD, 0x03, 0x04},
         65552,
         0x09},
        {Bytes(65536),
         {0x62, 0x09, 0x0D, 0x00, 0x08, 0x00, 0x26, 0x2E, 0x28, 0x29, 0x31, 0x2B, 0x2C,
          0x34, 0x03, 0x02, 0x0A, 0x05, 0x05, 0x0D, 0x07, 0x08, 0x08, 0x02, 0x03},
         65555,
         0x0C},
    };
    FrameChain fixed;
    fixed.AddEncryptor(std::make_unique<FixedKeyXorEncryptor>());
    fixed.AddEncryptor(std::make_unique<Crypto::ShiftBytesEncryptor>(7, 3));

    for (const auto& [body, front, size, last] : cases)
    {
        const Bytes frame = fixed.Encrypt(body);
        ASSERT_EQ(frame.size(), size);
        EXPECT_THAT(front, testing::ElementsAreArray(frame.data(), front.size()));
        EXPECT_EQ(frame.back(), last);
        // The ordinary chain can read a frame made with the fixed key, because the key travels
        // inside the frame.
        EXPECT_EQ(chain.Decrypt(frame), body);
    }
    // A random XOR key leaves the first four bytes alone: shift key, marker and length do not
    // depend on it.
    EXPECT_THAT(Bytes({0x62, 0x08, 0x0D, 0x00}), testing::ElementsAreArray(chain.Encrypt(Bytes{5, 0}).data(), 4));
}

TEST_F(Frames, EachGetsAFreshXorKeyOfTwoNonNegativeDraws)
{
    const Crypto::XorEncryptor layer(8);
    std::set<Bytes> frames;
    for (int count = 0; count < 100; ++count)
    {
        const Bytes frame = *frames.insert(layer.Encrypt(Bytes{5, 0})).first;
        // This layer's output begins with the eight key bytes, each raised by 37. A non-negative
        // four-byte number has a top byte below 128, and low byte first that is byte 3 of the
        // first draw and byte 7 of the second.
        EXPECT_LT(static_cast<std::uint8_t>(frame[3] - 37), 128);
        EXPECT_LT(static_cast<std::uint8_t>(frame[7] - 37), 128);
    }
    EXPECT_EQ(frames.size(), 100U);
}

TEST_F(Frames, TheShiftLayerRaisesEveryStepthByteFromTheMarkerOnByItsOneFixedKey)
{
    // The block of the body 10 20 30 is 01 03 00 10 20 30.
    const struct
    {
        std::uint8_t ShiftCount;
        int Step;
        Bytes Frame;
    } cases[] = {
        {7, 2, {0x62, 0x08, 0x03, 0x07, 0x10, 0x27, 0x30}},
        {7, 3, {0x62, 0x08, 0x03, 0x00, 0x17, 0x20, 0x30}},
        {7, 7, {0x62, 0x08, 0x03, 0x00, 0x10, 0x20, 0x30}},
        {250, 2, {0x55, 0xFB, 0x03, 0xFA, 0x10, 0x1A, 0x30}},
    };
    const Bytes body = {0x10, 0x20, 0x30};
    for (const auto& [shiftCount, step, frame] : cases)
    {
        SCOPED_TRACE(testing::Message() << int{shiftCount} << " every " << step);
        const Crypto::ShiftBytesEncryptor layer(shiftCount, step);
        EXPECT_EQ(layer.Encrypt(body), frame);
        EXPECT_EQ(layer.Encrypt(body), frame) << "the same key in every frame";
        EXPECT_EQ(layer.Decrypt(frame), body);
    }
}

TEST_F(Frames, AStreamCutAtAnyByteDeliversTheSameMessages)
{
    const std::vector<Bytes> messages = {{5, 0}, Bytes(65536, 9), {1, 0, 6, 1, 'a'}};
    const Bytes stream = Join({HeartbeatFrame, chain.Encrypt(messages[1]), chain.Encrypt(messages[2])});

    // One cut at each byte around the three heads, and then all cuts at once.
    for (std::size_t cut = 0; cut <= stream.size(); cut = cut == 60 ? stream.size() - 60 : cut + 1)
        ASSERT_TRUE(Deliver({ByteView(stream).first(cut), ByteView(stream).subspan(cut)}) == messages) << cut;

    std::vector<Bytes> delivered;
    SocketProcessor processor(chain, [&](Bytes message) { delivered.push_back(std::move(message)); });
    for (const std::uint8_t& byte : stream)
        processor.Process({&byte, 1});
    EXPECT_TRUE(delivered == messages);
}

TEST_F(Frames, OneWhoseInsideDoesNotDecodeIsDroppedAndHoldsNothingUp)
{
    // Every key byte is stored raised by 37, so these decode to zeros and the bytes after them
    // pass the XOR unchanged.
    const Bytes zeroKey(8, 37);
    // In turn: no key at all, a key cut short, an unknown marker 3, a length of 3 with 2 bytes
    // left, and a length of -1. The outer head is intact in each, so the processor still knows
    // where the next frame starts.
    const Bytes insides[] = {
        {},
        {1, 2, 3},
        Join({zeroKey, {3, 2, 0, 5, 0}}),
        Join({zeroKey, {1, 3, 0, 5, 0}}),
        Join({zeroKey, {2, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0}}),
    };
    for (const Bytes& inside : insides)
    {
        const Bytes stream = Join({Crypto::ShiftBytesEncryptor(7, 3).Encrypt(inside), HeartbeatFrame, HeartbeatFrame});
        EXPECT_THAT(Deliver({stream}), ElementsAre(Bytes{5, 0}, Bytes{5, 0})) << testing::PrintToString(inside);
    }
}

TEST_F(Frames, AHeadThatCannotBeFollowedIsAnError)
{
    // The key byte 91 stands for a shift by nothing.
    const std::pair<Bytes, const char*> cases[] = {
        {{91, 0, 2, 0, 0, 0}, "no frame"},
        {{91, 3, 2, 0, 0, 0}, "no frame"},
        {{91, 2, 0, 0, 0, 0x80}, "no frame"},
        {{91, 2, 1, 0, 0, 1}, "too large"},
        {{91, 2, 0xFF, 0xFF, 0xFF, 0x7F}, "too large"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Deliver({each.first}); }, ThrowsMessage<Engine::Error>(HasSubstr(each.second)));

    // The limit counts the head too: 0x00FFFFFA plus the 6 bytes before the inside is 0x01000000.
    EXPECT_THAT(Deliver({Bytes{91, 2, 0xFA, 0xFF, 0xFF, 0}}), testing::IsEmpty()) << "exactly 16 MiB is awaited";
}

TEST(MessageHandler, ItNeedsALayerAndDispatchesBySignedType)
{
    struct Handler : MessageHandler
    {
        MOCK_METHOD(void, InitializeHandlersCore, ());
        MOCK_METHOD(void, HandleMessageCore, (std::int16_t, ByteView, const std::any&));
    } handler;
    EXPECT_CALL(handler, InitializeHandlersCore());
    // The bytes 01 FF read low byte first are 0xFF01, which is -255 in 16 signed bits.
    EXPECT_CALL(handler, HandleMessageCore(-255, testing::SizeIs(3), testing::_));

    // The core method is expected exactly once, so this refused call must not reach it.
    EXPECT_THAT([&] { handler.InitializeHandlers(); },
                ThrowsMessage<Engine::Error>(HasSubstr("At least 1 encryptor is needed")));
    EXPECT_THROW(Crypto::XorEncryptor(0), Engine::Error);
    EXPECT_THROW(Crypto::ShiftBytesEncryptor(7, 0), Engine::Error);
    handler.AddGameEncryptors();
    handler.InitializeHandlers();
    handler.HandleMessage(Bytes{0x01, 0xFF, 9}, {});
    // One byte is too short to hold a type.
    EXPECT_THROW(handler.HandleMessage(Bytes{1}, {}), Engine::Error);
}

}
