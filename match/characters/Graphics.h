#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color32.h"

class TableReader;

namespace engine {
class Material;
}

namespace Zelt::Models {

// The named material properties of the game's shaders and the reading of material rows written
// for an older property layout into the current one (version 1: 8 textures, 8 colours, 18
// values; version 0: 7, 7 and 18); and the facade of the stadium's look presets (EnvSetting.h):
// one preset registered at a time, with the quality and weather it is applied at.
class Graphics {
  public:
    class EnvKey;
    class EnvSetting;
    class EnvSetter;
    struct Ambient;
    struct BloomData;
    struct LightData;
    struct LightMap;
    struct Reflection;
    struct Rotation;
    struct Emission;
    struct Action;
    struct Active;
    struct ShadowData;
    struct SkyBox;
    class GraphicEvent;
    class IActive;
    class BoolLerp;
    template <typename DATA>
    class DataTable;
    template <typename DATA>
    class DataLerp;

    // The log tag of every message of the look presets.
    static constexpr std::string_view tag = "[M.GRPC]";

    // The registered preset, or null; one per thread, as its match is.
    static EnvSetting* setting();
    static int quality();
    static int weather();
    // The applied step's period; 0 without a preset or step.
    static int period();
    // The stadium's preset starts (a registered one is overwritten, with a warning) and takes the
    // facade's quality and weather; Remove forgets it.
    static void Register(EnvSetting* obj);
    static void Remove();
    // Without a registered preset each logs "Models.Grphics's Setting object isn't exists.".
    static void Search();
    static void Change(int step, float chgTime, bool force);
    // Stored in the facade and the registered preset; applied at the next Change.
    static void SetQuality(int v);
    static void SetWeather(int v);

    static constexpr int version = 1;
    static constexpr std::array<std::string_view, 8> shaderTexture = {
        "_MainTex", "_NMGTex", "_SubTex1", "_SubTex2", "_VarTex1", "_VarTex2", "_VarTex3", "_VarTex4"};
    static constexpr std::array<std::string_view, 8> shaderColor = {
        "_MainCol", "_SubCol1", "_SubCol2", "_SubCol3", "_VarCol1", "_VarCol2", "_VarCol3", "_VarCol4"};
    static constexpr std::array<std::string_view, 18> shaderValue = {
        "_Cutoff",   "_Emission", "_SubCont1", "_SubCont2", "_SubCont3", "_SubCont4",
        "_SubCont5", "_SubCont6", "_SubCont7", "_SubCont8", "_VarCont1", "_VarCont2",
        "_VarCont3", "_VarCont4", "_VarCont5", "_VarCont6", "_VarCont7", "_VarCont8"};

    // Shader level of detail.
    enum class shaderQuality { _High = 250, _Medium = 200, _Low = 100 };

    // Which properties of the current layout one material row sets.
    struct ShaderProperty {
        std::array<bool, shaderTexture.size()> textures{};
        std::array<bool, shaderColor.size()> colors{};
        std::array<bool, shaderValue.size()> values{};
    };
    // The values of one material row: texture names, colours and numbers by slot.
    struct ShaderMaterial {
        std::array<std::string, shaderTexture.size()> textures;
        std::array<engine::Color32, shaderColor.size()> colors{};
        std::array<float, shaderValue.size()> values{};
    };

    // One layout version: its counts and the conversion of its groups into the current slots.
    // Each conversion fails (false, nothing written) unless the old group has the version's count.
    class IShaderConvert {
      public:
        virtual ~IShaderConvert() = default;
        virtual int shaderVersion() const = 0;
        virtual int shaderTextureCount() const = 0;
        virtual int shaderColorCount() const = 0;
        virtual int shaderValueCount() const = 0;
        virtual bool ConvertShaderTexture(const std::vector<std::string>& oldData,
                                          std::vector<std::string>& cvtData,
                                          const std::string& defData) const = 0;
        virtual bool ConvertShaderColor(const std::vector<int>& oldData, std::vector<int>& cvtData,
                                        int defData) const = 0;
        virtual bool ConvertShaderValue(const std::vector<float>& oldData, std::vector<float>& cvtData,
                                        float defData) const = 0;
    };

    // The current layout: every group copied as it stands.
    class Shader : public IShaderConvert {
      public:
        int shaderVersion() const override { return 1; }
        int shaderTextureCount() const override { return 8; }
        int shaderColorCount() const override { return 8; }
        int shaderValueCount() const override { return 18; }
        bool ConvertShaderTexture(const std::vector<std::string>& oldData, std::vector<std::string>& cvtData,
                                  const std::string& defData) const override;
        bool ConvertShaderColor(const std::vector<int>& oldData, std::vector<int>& cvtData,
                                int defData) const override;
        bool ConvertShaderValue(const std::vector<float>& oldData, std::vector<float>& cvtData,
                                float defData) const override;
    };

    // The old layout: textures and colours gain the new slot 3 ("_SubTex2", "_SubCol3") filled
    // with the default; values keep their places.
    class ShaderV000 : public IShaderConvert {
      public:
        int shaderVersion() const override { return 0; }
        int shaderTextureCount() const override { return 7; }
        int shaderColorCount() const override { return 7; }
        int shaderValueCount() const override { return 18; }
        bool ConvertShaderTexture(const std::vector<std::string>& oldData, std::vector<std::string>& cvtData,
                                  const std::string& defData) const override;
        bool ConvertShaderColor(const std::vector<int>& oldData, std::vector<int>& cvtData,
                                int defData) const override;
        bool ConvertShaderValue(const std::vector<float>& oldData, std::vector<float>& cvtData,
                                float defData) const override;
    };

    // The conversion of a layout version; any other version is logged and gives null.
    static const IShaderConvert* GetShaderConvert(int version);
    // Opens a table of shader rows and reads its layout version: the conversion from that layout,
    // or null (the reader closed again) when the file or its version is unknown.
    static const IShaderConvert* OpenShaderTable(TableReader& reader, std::string_view path,
                                                 std::string_view file);

    // Puts every flagged property of the row on the material, textures from the match's texture
    // cache (a name not cached is logged and skipped). False, logged, without all three.
    static bool SetMaterial(engine::Material* material, const ShaderProperty* shProp,
                            const ShaderMaterial* shMtrl);
    // Caps the level of detail of every known shader of the game's own family ("Zelt Shader").
    static void SetShaderQuality(shaderQuality sq);
};

}  // namespace Zelt::Models
