/*
 * Turns a template's folder and name, or a panel given directly, into a game object. GetObject
 * prefers the panel; otherwise it loads by getPath and uiName and keeps the panel it finds, so
 * later calls on the same record skip the load.
 */
#include "ui/UIResc.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/AssetLoader.h"
#include "ui/UIBase.h"

UIResc::UIResc(UIBase* objt) : uiName(objt ? objt->gameObject()->name() : std::string()), uiBase(objt) {}

UIResc::UIResc(std::string contents, std::string name, UIBase* objt)
    : uiContents(std::move(contents)), uiName(std::move(name)), uiBase(objt) {}

UIResc::UIResc(std::string contents, std::string path, std::string name, UIBase* objt)
    : uiContents(std::move(contents)), uiPath(std::move(path)), uiName(std::move(name)), uiBase(objt) {}

bool UIResc::isValid() const { return !uiContents.empty() || !uiName.empty() || uiBase; }

std::string UIResc::getPath() const {
    std::string path = "UI";
    if (!uiContents.empty()) path = fmt::format("{0}/{1}", path, uiContents);
    // A sub-folder without contents follows "UI" directly: "Popup" gives "UI/Popup".
    if (!uiPath.empty()) path = fmt::format("{0}/{1}", path, uiPath);
    return path;
}

engine::GameObject* UIResc::GetObject() {
    if (UIBase* given = uiBase.get()) return given->gameObject();
    if (uiName.empty()) return nullptr;
    if (engine::GameObject* templ = AssetLoader::LoadAsset<engine::GameObject>(getPath(), uiName)) {
        // A template without a panel leaves uiBase empty, so the next call loads again.
        uiBase = templ->GetComponent<UIBase>();
        return templ;
    }
    engine::Log::Error("[UI] resource load is failed! : {0}", uiName);
    return nullptr;
}
