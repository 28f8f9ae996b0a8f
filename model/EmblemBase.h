#pragma once
#include <array>
#include <optional>

#include "tables/EmblemData.h"

// An account's emblem: one part per layer (back, centre, decoration), copied from the emblem
// table so a table reload leaves it whole.
class EmblemBase {
  public:
    // Puts the row of the id in its layer's slot; an id without a row, or of no layer, is ignored.
    void Set(int id);
    void Clear() { parts_.fill(std::nullopt); }
    // The layer's part, or null.
    const EmblemData* Get(EmblemType type) const;
    // The row's layer wears the row's emblem.
    bool IsEqurls(const EmblemData& data) const;

  private:
    std::array<std::optional<EmblemData>, 4> parts_{};
};
