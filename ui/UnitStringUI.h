#pragma once
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "model/Utility.h"
#include "ui/UIBase.h"
#include "ui/UIUtil.h"

namespace engine {
class FieldVisitor;
class Text;
}  // namespace engine

namespace Unit {
namespace UnitSub {

// A text element and the string id it shows.
struct String {
    engine::Handle<engine::Text> txtStrings;
    int stringID = 0;
};

}  // namespace UnitSub

// A list of localised texts, filled when the panel is initialised. The template lists them as
// "strings": [{"txtStrings": path, "stringID": id}, ...].
class UnitStringUI : public UIBase, public engine::Authored {
  public:
    void Init() override { Apply(); }
    // Every entry shows the text of its id, in list order.
    void Apply();
    int Count() const { return static_cast<int>(strings.size()); }

    // The entry takes the id and shows its text formatted with the arguments; nothing without
    // the panel or for an index at or past the count.
    template <typename... Args>
    static void Set(UnitStringUI* ui, int index, int stringID, const Args&... args) {
        UnitSub::String* entry = At(ui, index);
        if (!entry) return;
        entry->stringID = stringID;
        UIUtil::SetText(entry->txtStrings.get(), Manage::Utility::GetStringFormat(stringID, args...));
    }
    // The entry shows the text formatted with the arguments; its id is kept.
    template <typename... Args>
    static void Set(UnitStringUI* ui, int index, const std::string& text, const Args&... args) {
        if (UnitSub::String* entry = At(ui, index))
            UIUtil::SetText(entry->txtStrings.get(), Manage::Utility::GetTextFormat(text, args...));
    }

    std::vector<UnitSub::String> strings;
    int mCreateCount = 0;

    void Fields(engine::FieldVisitor& v) override;

  private:
    static UnitSub::String* At(UnitStringUI* ui, int index);
};

}  // namespace Unit
