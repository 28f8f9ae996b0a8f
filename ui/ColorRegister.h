#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector3.h"

// The UI palette of the chosen colour skin: colours by id, from the contents colour table's
// default group and then the skin's own group. Lookups take the first entry of an id, so a default
// colour wins over a skin colour of the same id. The text effect and font lists are read by the
// colour setters but nothing fills them, so registered effects find nothing and no font changes.
class ColorRegister {
  public:
    struct ColorData {
        int ID = 0;
        engine::Color color;
    };
    // A text effect by id: effectType is a ColorSetter::Effect value.
    struct EffectData : ColorData {
        int effectType = 0;
        engine::Vector2 distance;
        bool isGraphicAlpha = false;
    };

    // Starts an empty palette and loads the colours of the skin (LoadSkinColor).
    static void Initialize(int skinTID);
    static void Load(int skinGroupTID) { LoadSkinColor(skinGroupTID); }
    static void Destroy();
    // Appends the default group's colours; for a skin above 0 whose group exists, makes that group
    // the current one of the colour table and appends its colours. A missing group leaves only the
    // table's message.
    static void LoadSkinColor(int skinNo);

    static void SetColor(int id, engine::Color color);
    // The first colour registered under the id; white when there is none.
    static engine::Color GetColor(int id);
    static const ColorData* GetColorData(int id);
    // The entry at that position, or null outside 0 .. colorSize - 1.
    static const ColorData* GetColorByIndex(int index);
    static int colorSize() { return static_cast<int>(colors().size()); }
    // The first effect registered under the id, or null.
    static const EffectData* GetEffectData(int id);
    // The font name at index 0 or 1 when the list holds it, else null.
    static const std::string* GetFont(int fontType);

  private:
    static std::vector<ColorData>& colors();
    static std::vector<EffectData>& effects();
    static std::vector<std::string>& fonts();
};
