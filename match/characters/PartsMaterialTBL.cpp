/*
 * Reads the costume material table into lists grouped by TID. Opening the file yields a converter
 * that tells how many texture, colour and value columns a row has and turns them into the current
 * layout. A row is stored only if both parsing and conversion succeed.
 */
#include "match/characters/PartsMaterialTBL.h"

#include "match/characters/Graphics.h"
#include "tables/TableLoading.h"

constexpr TableInfo PartsMaterialTBL::info{"PartsMaterialTBL", "TBL", "PartsMaterial"};

bool PartsMaterialTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    const Zelt::Models::Graphics::IShaderConvert* convert =
        Zelt::Models::Graphics::OpenShaderTable(reader, path, file);
    if (!convert) return false;
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        PartsMaterialData data;
        data.TID = row.Int(0);
        data.name = row.Text(1);
        data.quality = row.Int(2);
        data.mesh = row.Text(3);
        data.materialIndex = row.Int(4);
        data.material = row.Text(5);
        data.shader = row.Text(6);
        // Columns 0 to 6 are fixed; the three groups follow without gaps, so col must advance
        // through them in this order. With 8 textures, 8 colours and 18 values a row ends at 7 +
        // 34 = 41 columns.
        int col = 7;
        std::vector<std::string> textures;
        for (int i = 0; i < convert->shaderTextureCount(); ++i) textures.push_back(row.Text(col++));
        std::vector<int> colors;
        for (int i = 0; i < convert->shaderColorCount(); ++i) colors.push_back(row.Int(col++));
        std::vector<float> values;
        for (int i = 0; i < convert->shaderValueCount(); ++i) values.push_back(row.Float(col++));
        // Conversion is tried only on a row that parsed, and a failed group marks the row so that
        // the next check drops it.
        if (row.ok() && !(convert->ConvertShaderTexture(textures, data.textures, std::string()) &&
                          convert->ConvertShaderColor(colors, data.colors, 0) &&
                          convert->ConvertShaderValue(values, data.values, 0.0f)))
            row.Fail(7, "the shader groups do not convert");
        // Rows sharing a TID are appended, which keeps their file order.
        if (row.ok()) dicData[data.TID].push_back(std::move(data));
        row.LogError();
    }
    reader.Close();
    return true;
}

const std::vector<PartsMaterialData>* PartsMaterialTBL::GetData(int tid) {
    auto it = Inst().dicData.find(tid);
    return it == Inst().dicData.end() ? nullptr : &it->second;
}

template class TableBase<PartsMaterialTBL>;
