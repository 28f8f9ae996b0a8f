#pragma once
#include <map>
#include <string>
#include <string_view>

#include "match/characters/Graphics.h"
#include "tables/TableBase.h"

// Which texture, colour and value slots one shader uses, with the shader's name.
struct ShaderProperty : Zelt::Models::Graphics::ShaderProperty {
    std::string name;
};

// The game's shaders' property use by shader name. The file starts with its layout version
// ("Ver.1": 8 texture, 8 colour and 18 value flags after the name; "Ver.0": 7, 7 and 18), rows of
// an old layout are converted while they are read, and a file of an unknown version loads
// nothing. A flag of 1 is set; any other number is not. No start-up list loads it.
class ShaderPropertyTBL : public TableBase<ShaderPropertyTBL> {
  public:
    static const TableInfo info;

    std::map<std::string, ShaderProperty, std::less<>> dicData;

    bool LoadData(std::string_view path, std::string_view file);
    void Destroy() { dicData.clear(); }
    int count() const { return static_cast<int>(dicData.size()); }

    // The shader's row, or null with "[TBL] ShaderPropertyTBL(N) : Shader(name) is not exists!".
    static const ShaderProperty* GetData(std::string_view shaderName);
    // The number of set flags of the group; 0 without a row.
    static int GetTextureCount(std::string_view shaderName);
    static int GetColorCount(std::string_view shaderName);
    static int GetFloatValueCount(std::string_view shaderName);
};
