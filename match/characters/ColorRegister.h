#pragma once
#include <vector>

#include "engine/Color.h"

// The UI palette of the chosen colour skin: colours by id, from the contents colour table's
// default group and then the skin's own group. Lookups take the first entry of an id, so a default
// colour wins over a skin colour of the same id. Text effects and fonts are never registered.
class ColorRegister {
  public:
    struct ColorData {
        int ID = 0;
        engine::Color color;
    };

    // Starts an empty palette and loads the colours of the skin (LoadSkinColor).
    static void Initialize(int skinTID);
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

  private:
    static std::vector<ColorData>& colors();
};
