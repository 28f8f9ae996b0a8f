// The frame codec of both network ends: encoding and decoding one frame of each cipher at three
// body sizes, and cutting a thousand small frames out of one receive buffer.
#include <benchmark/benchmark.h>

#include <vector>

#include "net/FrameCodec.h"

namespace {

using com::tamsk::crypt::AESCipher;

std::unique_ptr<AESCipher> Key() { return std::make_unique<AESCipher>("bench-frame-key!", "iv"); }

std::vector<std::uint8_t> Body(std::size_t size) {
    std::vector<std::uint8_t> body(size);
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<std::uint8_t>(i * 31);
    return body;
}

void Report(benchmark::State& state, std::size_t bodySize) {
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bodySize));
}

void BM_FrameEncode(benchmark::State& state) {
    auto cipher = static_cast<PACKET_ENCRYPT_TYPE>(state.range(0));
    std::vector<std::uint8_t> body = Body(static_cast<std::size_t>(state.range(1)));
    FrameCodec codec(Key());
    std::vector<std::uint8_t> out;
    out.reserve(70'000);
    for (auto _ : state) {
        out.clear();
        codec.Encode(7001, cipher, body, out);
        benchmark::DoNotOptimize(out.data());
    }
    Report(state, body.size());
}

void BM_FrameDecode(benchmark::State& state) {
    auto cipher = static_cast<PACKET_ENCRYPT_TYPE>(state.range(0));
    std::vector<std::uint8_t> body = Body(static_cast<std::size_t>(state.range(1)));
    // Every frame of one sequence cycle encoded in advance, decoded in turn as they would arrive.
    FrameCodec sender(Key());
    std::vector<std::vector<std::uint8_t>> frames(NetworkConstants::MAX_PACKET_SEQUENCE);
    for (auto& frame : frames) sender.Encode(7001, cipher, body, frame);
    FrameCodec receiver(Key());
    std::size_t next = 0;
    for (auto _ : state) {
        Frame frame;
        if (receiver.Decode(frames[next], frame) != FrameCodec::Result::Delivered)
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(frame.payload.data());
        next = (next + 1) % frames.size();
    }
    Report(state, body.size());
}

void Ciphers(benchmark::internal::Benchmark* b) {
    for (auto cipher :
         {PACKET_ENCRYPT_TYPE::pET_NONE, PACKET_ENCRYPT_TYPE::pET_XOR, PACKET_ENCRYPT_TYPE::pET_AES})
        for (int size : {64, 1024, 60 * 1024}) b->Args({static_cast<int>(cipher), size});
    b->ArgNames({"cipher", "bytes"});
}

BENCHMARK(BM_FrameEncode)->Apply(Ciphers);
BENCHMARK(BM_FrameDecode)->Apply(Ciphers);

// A thousand 16-byte bodies in one buffer, cut one frame after another as the receive loop does.
void BM_FrameCutThousand(benchmark::State& state) {
    constexpr int kFrames = 1000;
    FrameCodec sender(Key());
    std::vector<std::uint8_t> buffer;
    std::vector<std::uint8_t> body = Body(16);
    // 1 000 is a multiple of the sequence cycle, so a fresh receiver opens every pass.
    for (int i = 0; i < kFrames; ++i) sender.Encode(7002, PACKET_ENCRYPT_TYPE::pET_NONE, body, buffer);
    for (auto _ : state) {
        FrameCodec receiver(Key());
        std::size_t offset = 0;
        int taken = 0;
        Frame frame;
        while (offset < buffer.size() &&
               receiver.Decode(std::span<const std::uint8_t>(buffer).subspan(offset), frame) ==
                   FrameCodec::Result::Delivered) {
            offset += frame.size;
            ++taken;
        }
        if (taken != kFrames) state.SkipWithError("a frame was refused");
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
}
BENCHMARK(BM_FrameCutThousand);

}  // namespace
