#pragma once

// The colour, effect and font lists of the chosen colour skin.
class ColorRegister {
  public:
    // Loads the colours of the skin (LoadSkinColor).
    static void Initialize(int skinTID);
    static void Destroy();
    // Applies the default colour group; for a skin above 0 whose group exists, makes that group
    // the current one of the colour table. A missing group leaves only the table's message.
    static void LoadSkinColor(int skinNo);
};
