// Wave files from a content pack: what reads must write back to the same samples, and load as a
// clip.
#include "engine/AudioClip.h"
#include "engine/Wav.h"
#include "fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzz::Setup(), true);
    (void)ready;
    std::string error;
    std::optional<engine::PcmData> pcm = engine::Wav::Read(fuzz::Bytes(data, size), error);
    if (pcm) {
        std::optional<engine::PcmData> again = engine::Wav::Read(engine::Wav::Write(*pcm), error);
        if (!again || again->frequency != pcm->frequency || again->channels != pcm->channels ||
            again->samples != pcm->samples)
            __builtin_trap();
    }
    engine::Resources::AddText("Sound/Fuzz", std::string(fuzz::Bytes(data, size)));
    engine::Resources::LoadAudioClip("Sound/Fuzz");
    engine::Resources::ClearOverrides();
    return 0;
}
