#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector3.h"
#include "ui/TextEffect.h"
#include "ui/UIColor.h"

namespace Zelt::UI {

// A small registry of colours, text effects and fonts by id. Entries keep their order, ids may
// repeat and every lookup takes the first entry of an id. The game registers nothing itself, so
// until a caller adds entries every lookup gives its fallback (white, no effect).
class OptionRegister {
  public:
    // This thread's one instance (see Singleton).
    static OptionRegister& Inst();

    struct ColorData {
        int ID = 0;
        engine::Color color = engine::Color::white();
        UIColor uiColor;
    };
    struct EffectData : ColorData {
        TextEffect effectType = TextEffect::None;
        engine::Vector2 distance;
        bool isGraphicAlpha = false;
    };

    static int colorSize() { return static_cast<int>(Inst().mColorList.size()); }
    static bool isValidColor() { return colorSize() > 0; }
    static int effectSize() { return static_cast<int>(Inst().mEffectList.size()); }
    static int fontSize() { return static_cast<int>(Inst().mFontList.size()); }

    static void AddColor(int id, engine::Color color);
    static void AddColor(int id, float r, float g, float b, float a) {
        AddColor(id, engine::Color{r, g, b, a});
    }
    static void AddColor(int id, UIColor color) { AddColor(id, color.ToColor()); }
    // Channels 0..255 (above 255 taken as 255).
    static void AddColor(int id, int r, int g, int b, int a) { AddColor(id, UIColor(r, g, b, a)); }
    // Removes the first colour of the id.
    static void DelColor(int id);
    static const ColorData* GetColorData(int id);
    static const ColorData* GetColorDataByIndex(int index);
    // White when the id is not registered.
    static engine::Color GetColor(int id);

    static void AddEffect(int id, TextEffect effectType, engine::Color color, int x, int y,
                          bool bGraphicAlpha);
    static void DelEffect(int id);
    static const EffectData* GetEffect(int id);

    // Empties the font, colour and effect lists.
    static void Destroy();

  private:
    OptionRegister() = default;

    std::vector<ColorData> mColorList;
    std::vector<EffectData> mEffectList;
    std::vector<std::string> mFontList;
};

}  // namespace Zelt::UI
