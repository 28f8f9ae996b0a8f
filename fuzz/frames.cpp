// Bytes as a server (or a client) might send them: cut into frames the way both ends do, each
// frame delivered re-encoded by a twin and opened again to the same payload. A refused or
// incomplete frame ends the input, as it ends a connection.
#include <vector>

#include "fuzz/Harness.h"
#include "net/FrameCodec.h"

namespace {

std::unique_ptr<com::tamsk::crypt::AESCipher> Key() {
    return std::make_unique<com::tamsk::crypt::AESCipher>("fuzz-frame-key!!", "iv");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzz::Setup();
        return true;
    }();
    (void)ready;
    FrameCodec receiver(Key()), twinSender(Key()), twinReceiver(Key());
    std::span<const uint8_t> bytes(data, size);
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        Frame frame;
        if (receiver.Decode(bytes.subspan(offset), frame) != FrameCodec::Result::Delivered) break;
        if (frame.size < 9 || frame.size > bytes.size() - offset) __builtin_trap();
        offset += frame.size;
        std::vector<uint8_t> again;
        if (!twinSender.Encode(frame.type, frame.cipher, frame.payload, again)) continue;
        Frame reopened;
        if (twinReceiver.Decode(again, reopened) != FrameCodec::Result::Delivered ||
            reopened.payload != frame.payload || reopened.type != frame.type)
            __builtin_trap();
    }
    return 0;
}
