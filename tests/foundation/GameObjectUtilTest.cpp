/*
 * Checks static helpers that work on object trees: searches by name and component, attaching with
 * a reset pose, layers and scales, and the rebinding of skinned meshes and shaders. The tests
 * build small trees by hand, with nodes placed so that a wrong search order or depth gives a
 * different answer. Null arguments are part of the contract: the lookups and attach calls tested
 * with them answer null or false, and the setters do nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameObjectUtil.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

class GameObjectUtilTest : public testsupport::WorldTest {
  protected:
    static GameObject* Make(const char* name, GameObject* parent = nullptr) {
        // Without a parent the object becomes a root of its own.
        return GameObject::Create(name, parent ? parent->transform() : nullptr);
    }
    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> names;
        for (GameObject* go : objects) names.push_back(go->name());
        return names;
    }
};

TEST_F(GameObjectUtilTest, NameSearchIncludesTheStartAndGoesPreOrder) {
    GameObject* root = Make("Root");
    GameObject* first = Make("A", root);
    GameObject* deep = Make("Target", Make("A1", first));
    Make("Target", Make("B", root));
    EXPECT_EQ(GameObjectUtil::FindChildByName(root->transform(), "Root"), root->transform());
    // The other Target lies nearer the root, under B, but the whole branch of A is searched first,
    // so the deeper one wins.
    EXPECT_EQ(GameObjectUtil::FindChildByName(root, "Target"), deep);
    EXPECT_EQ(GameObjectUtil::FindChildByName("Target", root->transform()), deep->transform());
    EXPECT_EQ(GameObjectUtil::FindChildByName(root, "Missing"), nullptr);
    // The cast picks an overload; a bare nullptr could stand for an object as well as a transform.
    EXPECT_EQ(GameObjectUtil::FindChildByName(static_cast<Transform*>(nullptr), "A"), nullptr);
}

TEST_F(GameObjectUtilTest, NamedNodeWithoutTheComponentEndsItsBranchOnly) {
    GameObject* root = Make("Root");
    GameObject* bare = Make("Label", root);
    // This inner Label does have an image, but it sits below a node that matched by name without
    // having one, so it is not looked at. The search moves on to the branch of Other.
    Make("Label", bare)->AddComponent<engine::Image>();
    auto* wanted = Make("Label", Make("Other", root))->AddComponent<engine::Image>();
    EXPECT_EQ(GameObjectUtil::FindChildComponentByName<engine::Image>(root->transform(), "Label"), wanted);
    EXPECT_EQ(GameObjectUtil::FindChildComponentByName<engine::Text>(root->transform(), "Label"), nullptr);
}

TEST_F(GameObjectUtilTest, ComponentSearchesFirstAndAll) {
    GameObject* root = Make("Root");
    GameObject* a = Make("A", root);
    a->AddComponent<engine::Image>();
    Make("A1", a)->AddComponent<engine::Image>();
    Make("B", root)->AddComponent<engine::Image>();
    EXPECT_EQ(GameObjectUtil::FindChildInComponent<engine::Image>(root->transform()),
              a->GetComponent<engine::Image>());
    // The start node counts in the single search: once it has an image, it comes before A.
    root->AddComponent<engine::Image>();
    EXPECT_EQ(GameObjectUtil::FindChildInComponent<engine::Image>(root->transform()),
              root->GetComponent<engine::Image>());

    std::vector<engine::Image*> all;
    GameObjectUtil::FindChildInComponents(root->transform(), all);
    std::vector<GameObject*> owners;
    for (engine::Image* image : all) owners.push_back(image->gameObject());
    // Unlike the single search, this one lists a node after its children and leaves out the start,
    // whose image was added above.
    EXPECT_EQ(Names(owners), (std::vector<std::string>{"A1", "A", "B"}));
}

TEST_F(GameObjectUtilTest, ParentTestIncludesTheObjectItself) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", Make("Mid", root));
    EXPECT_TRUE(GameObjectUtil::IsParentObject(root, root));
    EXPECT_TRUE(GameObjectUtil::IsParentObject(root, child));
    // The first argument is the supposed ancestor and the second the object tested; swapped, the
    // answer is false.
    EXPECT_FALSE(GameObjectUtil::IsParentObject(child, root));
    EXPECT_FALSE(GameObjectUtil::IsParentObject(nullptr, root));
}

TEST_F(GameObjectUtilTest, IterateChildrenInPreOrderWithoutTheStart) {
    GameObject* root = Make("Root");
    GameObject* a = Make("A", root);
    Make("A1", a);
    Make("B", root);
    std::vector<GameObject*> seen;
    auto collect = [&seen](GameObject* go) { seen.push_back(go); };
    // The flag chooses between the whole subtree and the direct children; the start is left out
    // either way.
    GameObjectUtil::IterateChildren(root, collect, true);
    EXPECT_EQ(Names(seen), (std::vector<std::string>{"A", "A1", "B"}));
    seen.clear();
    GameObjectUtil::IterateChildren(root, collect, false);
    EXPECT_EQ(Names(seen), (std::vector<std::string>{"A", "B"}));
}

TEST_F(GameObjectUtilTest, AttachUIObjectZeroesDepthScaleAndTakesTheParentLayer) {
    GameObject* parent = Make("Parent");
    parent->SetLayer(static_cast<int>(LAYER::UIMAIN));
    GameObject* child = Make("Child");
    GameObject* grandchild = Make("Grandchild", child);
    child->transform()->SetLocalPosition(Vector3{3.0f, 4.0f, 5.0f});
    // With false, the layer is given to the child alone, so the grandchild stays on DEFAULT.
    ASSERT_TRUE(GameObjectUtil::AttachUIObject(parent, child, false));
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    Vector3 scale = child->transform()->localScale();
    // The depth scale ends at 0 where AttachObject below sets 1, so the two are not
    // interchangeable for objects with depth.
    EXPECT_EQ((std::vector<float>{scale.x, scale.y, scale.z}), (std::vector<float>{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(child->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(child->layer(), static_cast<int>(LAYER::UIMAIN));
    EXPECT_EQ(grandchild->layer(), static_cast<int>(LAYER::DEFAULT));

    GameObject* other = Make("Other", Make("Sub"));
    // Attaches Sub, the parent of Other; with true the layer has to reach Other too.
    ASSERT_TRUE(GameObjectUtil::AttachUIObject(parent, other->transform()->parent()->gameObject(), true));
    EXPECT_EQ(other->layer(), static_cast<int>(LAYER::UIMAIN));
    EXPECT_FALSE(GameObjectUtil::AttachUIObject(nullptr, child, true));
}

TEST_F(GameObjectUtilTest, AttachObjectResetsThePoseAndUguiNeedsARect) {
    GameObject* parent = Make("Parent");
    parent->transform()->SetPosition(Vector3{10.0f, 0.0f, 0.0f});
    GameObject* child = Make("Child");
    child->transform()->SetLocalScale(Vector3{2.0f, 2.0f, 2.0f});
    ASSERT_TRUE(GameObjectUtil::AttachObject(parent, child));
    // The child's local position is reset to zero, so in the world it stands where the parent
    // stands, at x = 10.
    EXPECT_EQ(child->transform()->position().x, 10.0f);
    EXPECT_EQ(child->transform()->localScale().z, 1.0f);
    EXPECT_FALSE(GameObjectUtil::AttachObject(parent, nullptr));

    // An object with a plain Transform is refused, because this variant needs a RectTransform.
    EXPECT_FALSE(GameObjectUtil::AttachObject_UGUI(parent, Make("Plain")));
    GameObject* panel = GameObject::Create<engine::RectTransform>("Panel");
    panel->transform()->SetLocalPosition(Vector3{7.0f, 0.0f, 0.0f});
    ASSERT_TRUE(GameObjectUtil::AttachObject_UGUI(parent, panel));
    EXPECT_EQ(panel->transform()->parent(), parent->transform());
    // This variant keeps the local position, 7 here, where the other attach calls reset it.
    EXPECT_EQ(panel->transform()->localPosition().x, 7.0f);
}

TEST_F(GameObjectUtilTest, AddChildOfAComponentCopiesTheTemplateOnce) {
    GameObject* templ = Make("Row");
    Make("Icon", templ)->AddComponent<engine::Image>();
    GameObject* root = Make("List");
    engine::Image* first = GameObjectUtil::AddChild<engine::Image>(root->transform(), templ);
    ASSERT_NE(first, nullptr);
    // The first call found no image under the root, copied the template and returned the image on
    // its Icon child. This one finds that image and makes no second copy, so the call suits one
    // child per component type, not lists of rows.
    EXPECT_EQ(GameObjectUtil::AddChild<engine::Image>(root->transform(), templ), first);
    EXPECT_EQ(root->transform()->childCount(), 1);
    EXPECT_EQ(root->transform()->GetChild(0)->localScale().z, 1.0f);
}

TEST_F(GameObjectUtilTest, SettersIgnoreNullAndSetLayerReachesTheSubtreeOnRequest) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    GameObjectUtil::SetLayer(root, LAYER::UI3D, false);
    // Without the flag, the child keeps layer 0 while its parent changes.
    EXPECT_EQ(child->layer(), 0);
    GameObjectUtil::SetLayer(root, LAYER::UI2, true);
    EXPECT_EQ(child->layer(), static_cast<int>(LAYER::UI2));
    GameObjectUtil::SetActive(child, false);
    EXPECT_FALSE(child->activeSelf());
    GameObjectUtil::SetPosition(root, Vector3{1.0f, 2.0f, 3.0f});
    // The child has no offset of its own, so its world position follows the root's.
    EXPECT_EQ(child->transform()->position().y, 2.0f);
    // These three calls have no expectations; returning without a crash is the test.
    GameObjectUtil::SetLayer(nullptr, LAYER::UI2, true);
    GameObjectUtil::SetActive(nullptr, true);
    GameObjectUtil::SetPosition(nullptr, Vector3{});
}

TEST_F(GameObjectUtilTest, ParentsScaleMultipliesUpToTheFirstNonRectParent) {
    GameObject* world = Make("World");
    world->transform()->SetLocalScale(Vector3{5.0f, 5.0f, 5.0f});
    GameObject* canvas = GameObject::Create<engine::RectTransform>("Canvas", world->transform());
    canvas->transform()->SetLocalScale(Vector3{2.0f, 2.0f, 1.0f});
    GameObject* item = GameObject::Create<engine::RectTransform>("Item", canvas->transform());
    item->transform()->SetLocalScale(Vector3{0.5f, 3.0f, 1.0f});
    // The downcast holds because the item was created with a RectTransform as its transform.
    Vector3 scale = GameObjectUtil::GetParentsScale(static_cast<engine::RectTransform*>(item->transform()));
    // The item's own scale is included: x is 0.5 * 2 = 1 and y is 3 * 2 = 6. World has a plain
    // Transform, which ends the climb, so its factor 5 does not enter.
    EXPECT_EQ((std::vector<float>{scale.x, scale.y, scale.z}), (std::vector<float>{1.0f, 6.0f, 1.0f}));
}

TEST_F(GameObjectUtilTest, BoundMeshTakesTheTargetsBonesByName) {
    GameObject* target = Make("Body");
    GameObject* hip = Make("Hip", target);
    GameObject* hand = Make("Hand", hip);
    GameObject* clone = Make("Cap");
    GameObject* meshObject = Make("CapMesh", clone);
    auto* source = meshObject->AddComponent<engine::SkinnedMeshRenderer>();
    // One name lies deep in the target, one is missing there and one is the target itself, which
    // covers the three outcomes of the lookup.
    for (const char* bone : {"Hand", "Head", "Body"})
        source->bones.emplace_back(Make(bone, clone)->transform());
    source->sharedMesh = std::make_shared<engine::Mesh>(engine::Mesh{"cap"});
    source->sharedMaterials = {std::make_shared<engine::Material>("CapMat")};
    source->quality = engine::SkinQuality::Bone2;
    GameObject* root = Make("Parts");

    // Makes a new object under the root, named after the clone, with the source's mesh, materials
    // and quality but with the target's bones.
    GameObject* bound = GameObjectUtil::AttachPlayerBone(target, root, clone);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->name(), "Cap");
    EXPECT_EQ(bound->transform()->parent(), root->transform());
    auto* skin = bound->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->bones.size(), 3u);
    EXPECT_EQ(skin->bones[0].get(), hand->transform());
    // A bone without a match leaves a null in its place. Dropping it would shift the later bones,
    // and a skinned mesh refers to its bones by index.
    EXPECT_EQ(skin->bones[1].get(), nullptr);
    EXPECT_EQ(skin->bones[2].get(), target->transform());
    EXPECT_EQ(skin->sharedMesh, source->sharedMesh);
    EXPECT_EQ(skin->sharedMaterials, source->sharedMaterials);
    EXPECT_TRUE(skin->updateWhenOffscreen);
    EXPECT_EQ(skin->quality, engine::SkinQuality::Bone2);
    // The source renderer must keep its own bones, as the new skin is a separate component.
    EXPECT_EQ(source->bones[0]->gameObject()->name(), "Hand");
    EXPECT_EQ(meshObject->transform()->parent(), clone->transform());

    EXPECT_EQ(GameObjectUtil::AttachPlayerBone(target, root, Make("Plain")), nullptr);
    // A clone without a skinned mesh gives null and leaves no empty object under the root, which
    // still has just the Cap.
    EXPECT_EQ(root->transform()->childCount(), 1);
}

TEST_F(GameObjectUtilTest, ReAssignShaderBindsPackMaterialsAndEnablesRenderers) {
    GameObject* obj = Make("Model");
    GameObject* hidden = Make("Hidden", obj);
    // The renderer is switched off and its object is inactive, so the search has to go through
    // inactive children as well.
    hidden->SetActive(false);
    auto* renderer = hidden->AddComponent<engine::Renderer>();
    renderer->SetEnabled(false);
    // Has the same name as the shader that Shader::Find returns but is another object, so the
    // comparisons below go by pointer.
    auto packShader = std::make_shared<const engine::Shader>("Game/Lit");
    auto material = std::make_shared<engine::Material>("Skin", packShader);
    // The null material stands for an empty slot, which has to be skipped.
    renderer->sharedMaterials = {material, nullptr};
    GameObjectUtil::ReAssignShader(obj);
    EXPECT_EQ(material->shader, engine::Shader::Find("Game/Lit"));
    EXPECT_NE(material->shader, packShader);
    EXPECT_TRUE(renderer->enabled());
    GameObjectUtil::ReAssignShader(nullptr);
}

}  // namespace
