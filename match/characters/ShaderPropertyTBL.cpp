/*
 * Loads which property slots each shader uses and answers how many are set. LoadData lets the
 * file's version choose a converter, reads every row in that version's layout, converts its three
 * flag groups and stores the result by shader name. The count methods go through GetData, so
 * asking for an unknown shader logs an error and yields 0.
 */
#include "match/characters/ShaderPropertyTBL.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "tables/TableLoading.h"

constexpr TableInfo ShaderPropertyTBL::info{"ShaderPropertyTBL", "TBL", "ShaderProperty"};

namespace {

template <size_t N>
int CountSet(const std::array<bool, N>& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

}  // namespace

bool ShaderPropertyTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    const Zelt::Models::Graphics::IShaderConvert* convert =
        Zelt::Models::Graphics::OpenShaderTable(reader, path, file);
    if (!convert) return false;
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        ShaderProperty data;
        data.name = row.Text(0);
        // The converter moves each group into the current slots; its texture group is text.
        int col = 1;
        // The converter sets the group sizes, and col runs on through all three. With 7, 7 and 18
        // flags, textures take columns 1 to 7, colours 8 to 14 and values 15 to 32.
        std::vector<std::string> textures;
        for (int i = 0; i < convert->shaderTextureCount(); ++i)
            textures.push_back(row.Int(col++) == 1 ? "1" : "0");
        std::vector<int> colors;
        for (int i = 0; i < convert->shaderColorCount(); ++i) colors.push_back(row.Int(col++) == 1 ? 1 : 0);
        std::vector<float> values;
        for (int i = 0; i < convert->shaderValueCount(); ++i)
            values.push_back(row.Int(col++) == 1 ? 1.0f : 0.0f);
        std::vector<std::string> cvtTextures;
        std::vector<int> cvtColors;
        std::vector<float> cvtValues;
        // Conversion is tried only on a row that parsed, and stops at the first group that fails.
        if (row.ok() && !(convert->ConvertShaderTexture(textures, cvtTextures, "0") &&
                          convert->ConvertShaderColor(colors, cvtColors, 0) &&
                          convert->ConvertShaderValue(values, cvtValues, 0.0f)))
            row.Fail(1, "the flag groups do not convert");
        if (row.ok()) {
            // Bounded by both sizes: surplus converted flags are ignored, and slots without one
            // keep their initial value.
            for (size_t i = 0; i < data.textures.size() && i < cvtTextures.size(); ++i)
                data.textures[i] = cvtTextures[i] == "1";
            for (size_t i = 0; i < data.colors.size() && i < cvtColors.size(); ++i)
                data.colors[i] = cvtColors[i] == 1;
            for (size_t i = 0; i < data.values.size() && i < cvtValues.size(); ++i)
                data.values[i] = cvtValues[i] == 1.0f;
            // The key needs its own copy, because data, name included, is moved into the map in
            // the same call. A repeated shader name replaces the earlier row.
            std::string name = data.name;
            dicData.insert_or_assign(std::move(name), std::move(data));
        }
        // A bad row is left out without ending the load, so the result is true even when rows
        // failed.
        row.LogError();
    }
    reader.Close();
    return true;
}

const ShaderProperty* ShaderPropertyTBL::GetData(std::string_view shaderName) {
    // The map's transparent comparison lets the view be searched without building a string.
    auto it = Inst().dicData.find(shaderName);
    if (it != Inst().dicData.end()) return &it->second;
    engine::Log::Error("[TBL] {0} : Shader({1}) is not exists!", Inst().ToString(), shaderName);
    return nullptr;
}

int ShaderPropertyTBL::GetTextureCount(std::string_view shaderName) {
    const ShaderProperty* row = GetData(shaderName);
    return row ? CountSet(row->textures) : 0;
}

int ShaderPropertyTBL::GetColorCount(std::string_view shaderName) {
    const ShaderProperty* row = GetData(shaderName);
    return row ? CountSet(row->colors) : 0;
}

int ShaderPropertyTBL::GetFloatValueCount(std::string_view shaderName) {
    const ShaderProperty* row = GetData(shaderName);
    return row ? CountSet(row->values) : 0;
}

template class TableBase<ShaderPropertyTBL>;
