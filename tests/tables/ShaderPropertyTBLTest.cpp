/*
 * Feeds small in-memory shader tables to the ShaderPropertyTBL singleton and checks how it reads,
 * counts and reports them. Row builds one line of table text, Resources::AddText stores it under a
 * path, and LoadData finds it again from the folder and table name. The static getters then read
 * the singleton by shader name. Because the singleton outlives each test, TearDown empties it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "match/characters/ShaderPropertyTBL.h"
#include "tests/support/World.h"

namespace {

// A row of a shader's name and its flags, from a list of the set slots of each group.
std::string Row(const std::string& name, int textures, int colors, int values,
                std::initializer_list<int> set) {
    std::string row = name;
    // One running index covers the three groups in order: with 8 textures and 8 colours, slot 8 is
    // the first colour and slot 16 the first value.
    for (int i = 0; i < textures + colors + values; ++i)
        row += std::find(set.begin(), set.end(), i) != set.end() ? ",1" : ",0";
    return row + "\n";
}

class ShaderPropertyTBLTest : public testsupport::WorldTest {
  protected:
    void TearDown() override {
        // Rows left behind would show up in the next test, which expects exact counts such as 2 or
        // 0.
        ShaderPropertyTBL::Inst().Destroy();
        WorldTest::TearDown();
    }
};

TEST_F(ShaderPropertyTBLTest, RowsCountTheirSetFlagsByGroup) {
    // Textures 0 and 1, colours 8 and 12 (slots 0 and 4), values 16, 17 and 33 (slots 0, 1, 17);
    // a flag of 2 is not set.
    std::string flat = Row("Zelt/Flat", 8, 8, 18, {8});
    // Only slot 8 is set, so the first ",0" is texture slot 0. It becomes 2, and the texture count
    // of 0 below shows that only a 1 counts.
    flat.replace(flat.find(",0"), 2, ",2");
    engine::Resources::AddText("TBL/Machanism/ShaderV1",
                               "Ver.1\n" + Row("Zelt/Character", 8, 8, 18, {0, 1, 8, 12, 16, 17, 33}) + flat);
    ASSERT_TRUE(ShaderPropertyTBL::Inst().LoadData("TBL", "ShaderV1"));
    EXPECT_EQ(ShaderPropertyTBL::Inst().count(), 2);
    const ShaderProperty* character = ShaderPropertyTBL::GetData("Zelt/Character");
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->name, "Zelt/Character");
    EXPECT_TRUE(character->colors[4]);
    EXPECT_TRUE(character->values[17]);
    EXPECT_EQ(ShaderPropertyTBL::GetTextureCount("Zelt/Character"), 2);
    EXPECT_EQ(ShaderPropertyTBL::GetColorCount("Zelt/Character"), 2);
    EXPECT_EQ(ShaderPropertyTBL::GetFloatValueCount("Zelt/Character"), 3);
    EXPECT_EQ(ShaderPropertyTBL::GetTextureCount("Zelt/Flat"), 0);
    EXPECT_EQ(ShaderPropertyTBL::GetColorCount("Zelt/Flat"), 1);
}

TEST_F(ShaderPropertyTBLTest, AnOldLayoutGainsTheNewThirdSlotsUnset) {
    // Version 0: 7 textures, 7 colours; the old slot 3 moves to slot 4.
    engine::Resources::AddText("TBL/Machanism/ShaderV0", "Ver.0\n" + Row("Zelt/Old", 7, 7, 18, {3, 7 + 3}));
    ASSERT_TRUE(ShaderPropertyTBL::Inst().LoadData("TBL", "ShaderV0"));
    const ShaderProperty* old = ShaderPropertyTBL::GetData("Zelt/Old");
    ASSERT_NE(old, nullptr);
    // The old rows hold 18 flags after 14 others, so 7 + 3 is the fourth colour. Reading shifts
    // both groups from slot 3 on by one, leaving the new slot 3 false.
    EXPECT_FALSE(old->textures[3]);
    EXPECT_TRUE(old->textures[4]);
    EXPECT_FALSE(old->colors[3]);
    EXPECT_TRUE(old->colors[4]);
}

TEST_F(ShaderPropertyTBLTest, AnUnknownVersionOrShaderIsReported) {
    // The capture has to exist before the load, since the version message is written during
    // LoadData.
    engine::LogCapture log;
    engine::Resources::AddText("TBL/Machanism/ShaderV2", "Ver.2\n" + Row("Zelt/New", 8, 8, 18, {0}));
    EXPECT_FALSE(ShaderPropertyTBL::Inst().LoadData("TBL", "ShaderV2"));
    // A refused version leaves the table empty, although the row below the header is well formed.
    EXPECT_EQ(ShaderPropertyTBL::Inst().count(), 0);
    EXPECT_TRUE(log.Contains("ShaderConvert find failed! Now.Ver(1), Find.Ver(2)"));

    EXPECT_EQ(ShaderPropertyTBL::GetData("Zelt/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] ShaderPropertyTBL(0) : Shader(Zelt/Missing) is not exists!"));
    // The counting getters answer 0 for an unknown shader, so callers need no null check of their
    // own.
    EXPECT_EQ(ShaderPropertyTBL::GetFloatValueCount("Zelt/Missing"), 0);
    EXPECT_FALSE(ShaderPropertyTBL::Inst().Initialize());  // no shipped file: nothing loads it yet
}

}  // namespace
