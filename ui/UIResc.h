#pragma once
#include <string>

#include "engine/Object.h"

class UIBase;
namespace engine {
class GameObject;
}

// Where a panel template is found: "UI", then the content folder, then the sub-folder, and the
// template's name there (which may hold slashes itself). A template or live panel may be given
// directly instead. Passed and kept by value; GetObject fills uiBase in the copy at hand only.
struct UIResc {
    int uiTID = -1;
    std::string uiContents;
    std::string uiPath;
    std::string uiName;
    engine::Handle<UIBase> uiBase;

    UIResc() = default;
    explicit UIResc(UIBase* objt);
    explicit UIResc(std::string name) : uiName(std::move(name)) {}
    UIResc(std::string contents, std::string name)
        : uiContents(std::move(contents)), uiName(std::move(name)) {}
    UIResc(std::string contents, std::string path, std::string name)
        : uiContents(std::move(contents)), uiPath(std::move(path)), uiName(std::move(name)) {}
    UIResc(std::string contents, std::string name, UIBase* objt);
    UIResc(std::string contents, std::string path, std::string name, UIBase* objt);
    // A record of a table id only: it names no template.
    explicit UIResc(int tID) : uiTID(tID) {}

    // A content folder or a name is given, or else a panel.
    bool isValid() const;
    // "UI", "UI/{contents}" or "UI/{contents}/{path}".
    std::string getPath() const;
    // The given panel's object, else the template loaded through the asset loader (its panel, when
    // it has one, kept in uiBase); null (logged) when it cannot be had.
    engine::GameObject* GetObject();
};
