/*
 * Lays a small sound list, its group volumes and matching clips over the content as in-memory
 * assets, then loads the two tables from them. The tables are destroyed before the world is
 * renewed.
 */
#include "tests/support/SoundFixture.h"

#include "engine/Resources.h"
#include "engine/Wav.h"
#include "foundation/AssetLoader.h"
#include "match/presentation/SoundGroupTBL.h"
#include "match/presentation/SoundListTBL.h"

namespace testsupport {

std::string SoundTest::Tone(float seconds) {
    // One channel at 1000 frames per second, each sample 1000: Tone(1.0f) holds 1000 samples.
    engine::PcmData pcm{1000, 1, std::vector<int16_t>(static_cast<std::size_t>(seconds * 1000.0f), 1000)};
    return engine::Wav::Write(pcm);
}

void SoundTest::SetUp() {
    WorldTest::SetUp();
    // Drops assets loaded earlier, so the tables read the texts added below.
    AssetLoader::UnLoadResc();
    engine::Resources::AddText("TBL/Machanism/SoundList",
                               "1,1,1,BGM/One,100,1\n"
                               "2,1,2,BGM/Two,100,1\n"
                               "3,2,103,UI/Ok,50,0\n"
                               "4,2,104,UI/Cancel,50,0\n");
    engine::Resources::AddText("TBL/Machanism/SoundGroup", "1,80\n2,100\n");
    for (const char* clip : {"Sound/BGM/One", "Sound/BGM/Two", "Sound/UI/Ok", "Sound/UI/Cancel"})
        engine::Resources::AddText(clip, Tone(1.0f));
    SoundListTBL::Inst().Initialize();
    SoundGroupTBL::Inst().Initialize();
}

void SoundTest::TearDown() {
    SoundListTBL::Inst().Destroy();
    SoundGroupTBL::Inst().Destroy();
    AssetLoader::UnLoadResc();
    WorldTest::TearDown();
}

}  // namespace testsupport
