#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/templates/Template.h"
#include "match/characters/CharacterComponentTypes.h"
#include "screens/content/EventComponentTypes.h"
#include "screens/content/LeagueComponentTypes.h"
#include "screens/content/PracticeUITypes.h"
#include "screens/content/QuestComponentTypes.h"
#include "screens/management/ManagementComponentTypes.h"
#include "screens/match/FieldingComponentTypes.h"
#include "screens/match/MatchBoardComponentTypes.h"
#include "screens/match/MatchControlComponentTypes.h"
#include "screens/match/SkillComponentTypes.h"
#include "screens/shop/account/AccountUITypes.h"
#include "screens/shop/costume/CostumeComponentTypes.h"
#include "screens/shop/items/ItemComponentTypes.h"
#include "screens/shop/store/ShopComponentTypes.h"
#include "tests/support/World.h"
#include "ui/UIComponentTypes.h"
#if BASEBALL_DEVELOPMENT
#include "screens/inven/InvenScene.h"
#endif

namespace {

namespace fs = std::filesystem;

// An authored call of a template: the object whose event holds it, and the method it sends to the
// target's components.
struct Call {
    std::string owner;
    std::string target;
    std::string method;
};

// Every {"target", "method"} record under a component of the node, the node's path below the
// template's root first ("" for the root).
void CollectCalls(const nlohmann::json& node, const std::string& path, std::vector<Call>& calls) {
    for (const nlohmann::json& component : node.value("components", nlohmann::json::array()))
        for (const auto& [key, value] : component.items()) {
            if (!value.is_array()) continue;
            for (const nlohmann::json& call : value)
                if (call.is_object() && call.contains("method") && call.contains("target"))
                    calls.push_back(
                        {path, call["target"].get<std::string>(), call["method"].get<std::string>()});
        }
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
        const std::string name = child.value("name", "");
        CollectCalls(child, path.empty() ? name : path + "/" + name, calls);
    }
}

engine::GameObject* Below(engine::GameObject* root, const std::string& path) {
    if (path.empty()) return root;
    engine::Transform* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

// The object and the objects above it made active, so their components have woken and registered
// the methods they take by name.
void Wake(engine::GameObject* object) {
    std::vector<engine::GameObject*> line;
    for (engine::Transform* t = object->transform(); t; t = t->parent()) line.push_back(t->gameObject());
    for (auto it = line.rbegin(); it != line.rend(); ++it) (*it)->SetActive(true);
}

bool Takes(engine::GameObject* target, const std::string& method) {
    for (engine::Component* component : target->GetComponents<engine::Component>())
        if (component->HasMethod(method)) return true;
    return false;
}

class TemplatePressesTest : public testsupport::WorldTest {
  protected:
    TemplatePressesTest() {
        UIComponentTypes::Register();
        CharacterComponentTypes::Register();
        ManagementComponentTypes::Register();
        PracticeUITypes::Register();
        EventComponentTypes::Register();
        QuestComponentTypes::Register();
        LeagueComponentTypes::Register();
        MatchControlComponentTypes::Register();
        FieldingComponentTypes::Register();
        SkillComponentTypes::Register();
        MatchBoardComponentTypes::Register();
        AccountUITypes::Register();
        ItemComponentTypes::Register();
        ShopComponentTypes::Register();
        CostumeComponentTypes::Register();
#if BASEBALL_DEVELOPMENT
        // The inventory test scene registers its own panel with the scene.
        InvenScene::Register();
#endif
    }
};

// A press (or any authored call) that names a panel without a handler of that name does nothing
// when the player touches it; every shipped template's calls must reach a method of their target.
TEST_F(TemplatePressesTest, EveryShippedTemplatesCallsReachAHandlerOfTheirTarget) {
    const fs::path content = engine::Resources::contentRoot();
    int templates = 0, checked = 0;
    std::vector<std::string> faults;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(content / "UI")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
        if (document.is_discarded()) {
            faults.push_back(file.path().string() + ": not JSON");
            continue;
        }
        std::vector<Call> calls;
        CollectCalls(document, "", calls);
        if (calls.empty()) continue;
        const std::string name = fs::path(fs::relative(file.path(), content)).replace_extension().string();
        engine::GameObject* object = engine::Template::Instantiate(name);
        ++templates;
        if (!object) {
            faults.push_back(name + ": does not load");
            continue;
        }
        for (const Call& call : calls) {
            ++checked;
            engine::GameObject* target = Below(object, call.target);
            if (!target) {
                faults.push_back(name + ": " + call.owner + " sends " + call.method + " to a missing \"" +
                                 call.target + "\"");
                continue;
            }
            Wake(target);
            if (!Takes(target, call.method))
                faults.push_back(name + ": " + call.owner + " sends " + call.method + " to \"" + call.target +
                                 "\", which has no such handler");
        }
        engine::GameObject::DestroyImmediate(object);
    }
    EXPECT_GT(templates, 100);
    EXPECT_GT(checked, 300);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
