/*
 * Checks how templates become objects: building from JSON, cloning live objects, binding component
 * fields to children, and the log lines for what cannot be used. Three components defined here
 * list their members in Fields, and the template code uses that list to read JSON and to carry
 * values into a clone. The fixture registers them by name before a template can mention them.
 * Several tests then compare a copy with its source, looking at whether a reference stays outside
 * or moves into the copy.
 */
#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/SpriteAtlas.h"
#include "engine/Transform.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/UiTest.h"

namespace {

// A game panel binding its fields to named children of its template.
class TitlePanel : public engine::Component, public engine::Authored {
  public:
    // Filled from the child paths written in the template. A path that leads nowhere leaves its
    // handle empty.
    engine::Handle<engine::Text> label_Title;
    engine::Handle<engine::Button> btn_Close;
    // Keeps what Awake saw, so that a test can tell afterwards whether the label was already bound
    // and had its text. It is left out of Fields, so a clone fills it in its own Awake.
    std::string titleAtWake;
    int titleNum = 0;

    // The names are the keys looked up in the component's JSON record, so they must match the ones
    // in kPanel.
    void Fields(engine::FieldVisitor& v) override {
        v.Ref("label_Title", label_Title);
        v.Ref("btn_Close", btn_Close);
        v.Field("titleNum", titleNum);
    }

  protected:
    void Awake() override { titleAtWake = label_Title ? label_Title->text() : "(unbound)"; }
};

enum class Side { Left, Right, Centre };
// Indexed by the value of Side, so the names must stay in the order of the enumerators.
constexpr std::array<std::string_view, 3> kSideNames = {"Left", "Right", "Centre"};

// Every kind of field a copy carries, and one that only its reading side visits.
class Roster : public engine::Component, public engine::Authored {
  public:
    struct Slot {
        engine::Handle<engine::Text> label;
        float weight = 0.0f;
    };
    std::vector<Slot> slots;
    Side side = Side::Left;
    engine::Vector3 offset;
    engine::Color tint;
    std::vector<std::string> names;
    std::string caption;
    // Visited by Fields only when values are being read in, which makes it a field that a clone's
    // source does not offer.
    int captionReads = 0;
    engine::Handle<engine::GameObject> outside;
    engine::Event<> onPick;

    void Fields(engine::FieldVisitor& v) override {
        // The function runs once for each slot, with a visitor for that element alone, so the same
        // two names can be used again in every slot.
        v.List("slots", slots, [](engine::FieldVisitor& item, Slot& slot) {
            item.Ref("label", slot.label);
            item.Field("weight", slot.weight);
        });
        v.Enum("side", side, kSideNames);
        v.Record("look", [&](engine::FieldVisitor& look) {
            look.Field("offset", offset);
            look.Field("tint", tint);
        });
        v.Field("names", names);
        // Placed in the middle on purpose. The writing side skips it, so the two sides visit
        // different sequences, and caption, outside and onPick after it must still get their own
        // values.
        if (v.reading()) v.Field("captionReads", captionReads);
        v.Field("caption", caption);
        v.Ref("outside", outside);
        v.Field("onPick", onPick);
    }
};

// More fields than a visitor keeps track of without an allocation.
class Dials : public engine::Component, public engine::Authored {
  public:
    std::array<int, 12> values{};

    void Fields(engine::FieldVisitor& v) override {
        // The names are d0 to d11, made afresh for each call.
        for (size_t i = 0; i < values.size(); ++i) v.Field(fmt::format("d{}", i), values[i]);
        v.Field("d0", values[0]);  // read again: still one use
    }
};

class TemplateTest : public uitest::UiTest {
  protected:
    // Registration comes before any template is made, since an unregistered type name is logged
    // and left out. Running it again for the next test is harmless, as a name stands for the type
    // registered under it last.
    void SetUp() override {
        UiTest::SetUp();
        engine::ComponentTypes::Register<TitlePanel>("TitlePanel");
        engine::ComponentTypes::Register<Roster>("Roster");
        engine::ComponentTypes::Register<Dials>("Dials");
    }
};

// The two references are paths starting from the panel's own object. They point at children
// written further down in the text, so they can be resolved only once those children exist.
const char* kPanel = R"({"name": "Panel", "rect": {"sizeDelta": [300, 200]},
  "components": [{"type": "TitlePanel", "label_Title": "Frame/Title", "btn_Close": "Frame/Close", "titleNum": 912046}],
  "children": [{"name": "Frame", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "children": [
      {"name": "Title", "rect": {"sizeDelta": [200, 30]}, "components": [{"type": "Text", "text": "Options"}]},
      {"name": "Close", "rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]})";

TEST_F(TemplateTest, GameComponentsBindTheirChildrenBeforeTheyWake) {
    engine::GameObject* panel = Make("UI/Test/Panel", kPanel);
    auto* p = panel->GetComponent<TitlePanel>();
    ASSERT_NE(p, nullptr);
    // "Options" is a field of the Text on a grandchild. Seeing it in Awake means that the children
    // were built, their fields read and the handle bound before the panel woke.
    EXPECT_EQ(p->titleAtWake, "Options");
    EXPECT_EQ(p->btn_Close->gameObject()->name(), "Close");
    EXPECT_EQ(p->titleNum, 912046);
}

TEST_F(TemplateTest, ClonesKeepFieldsAndPointReferencesIntoTheCopy) {
    engine::GameObject* panel = Make("UI/Test/Panel", kPanel);
    // The change is made on the live object and not in the template text, so a clone that went
    // back to the template would show "Options".
    panel->GetComponent<TitlePanel>()->label_Title->SetText("Changed");
    engine::GameObject* copy = engine::Template::Clone(panel);
    ASSERT_NE(copy, nullptr);
    auto* p = copy->GetComponent<TitlePanel>();
    EXPECT_EQ(p->titleAtWake, "Changed");
    // The label has to be the copy's own. A handle copied as it is would still point at the
    // original's label, and a later change through it would show in the wrong panel.
    EXPECT_TRUE(p->label_Title->gameObject()->transform()->IsChildOf(copy->transform()));
    EXPECT_EQ(static_cast<engine::RectTransform*>(copy->transform())->sizeDelta(), engine::Vector2(300, 200));
}

// The first copy is built from the template, later ones are clones of its template object: all agree.
TEST_F(TemplateTest, CopiesOfATemplateObjectAgreeWhetherItIsBuiltOrNot) {
    engine::Resources::AddText("UI/Test/CopiedPanel", kPanel);
    std::vector<engine::GameObject*> copies;
    for (int i = 0; i < 3; ++i) {
        copies.push_back(engine::Template::Copy("UI/Test/CopiedPanel"));
        ASSERT_NE(copies.back(), nullptr);
        // The first copy leaves no template object behind; the second makes one and it stays. So i
        // = 0 expects null, and 1 and 2 expect an object. All three are compared below because
        // they come from two different ways of building.
        EXPECT_EQ(engine::Template::BuiltObject("UI/Test/CopiedPanel") != nullptr, i > 0);
    }
    // Asking for the object does not build a second one when it already exists.
    EXPECT_EQ(engine::Template::LoadObject("UI/Test/CopiedPanel"),
              engine::Template::BuiltObject("UI/Test/CopiedPanel"));
    for (engine::GameObject* copy : copies) {
        auto* p = copy->GetComponent<TitlePanel>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->titleAtWake, "Options");
        EXPECT_EQ(p->titleNum, 912046);
        EXPECT_TRUE(p->btn_Close->gameObject()->transform()->IsChildOf(copy->transform()));
        EXPECT_EQ(static_cast<engine::RectTransform*>(copy->transform())->sizeDelta(),
                  engine::Vector2(300, 200));
    }
    EXPECT_EQ(engine::Template::Copy("UI/Test/NoSuchPanel"), nullptr);
}

// The model has the children Hips, Gone and Mesh, with Hand below Hips. The values set on Hips
// differ from the defaults, so one that is left out of the copy shows up.
TEST_F(TemplateTest, AClonedSkeletonKeepsItsPosesFlagsAndBonesAndLeavesTheOriginalAlone) {
    using engine::GameObject;
    GameObject* outside = GameObject::Create("Outside");
    GameObject* model = GameObject::Create("Model");
    GameObject* hips = GameObject::Create("Hips", model->transform());
    hips->transform()->SetLocalPosition({0.1f, 0.95f, -0.3f});
    hips->transform()->SetLocalEulerAngles({0.0f, 90.0f, 12.5f});
    hips->transform()->SetLocalScale({1.0f, 1.25f, 1.0f});
    hips->SetLayer(5);
    hips->SetTag("Player");
    GameObject* hand = GameObject::Create("Hand", hips->transform());
    hand->SetActive(false);
    GameObject* gone = GameObject::Create("Gone", model->transform());
    // Only marked for destruction: Gone remains a child of the model while the clone is made, and
    // the child count at the end still includes it.
    GameObject::Destroy(gone);
    auto* skin = GameObject::Create("Mesh", model->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    // The child being destroyed is not copied: its bone must not land on the sibling taking its place.
    skin->bones = {hand->transform(), outside->transform(), gone->transform()};
    // Placed under its own original, as a copy must not copy itself.
    GameObject* copy = engine::Template::Clone(model, model->transform());
    ASSERT_NE(copy, nullptr);
    // Hips and Mesh. A third child would mean that Gone was copied or that the copy had begun to
    // copy itself.
    ASSERT_EQ(copy->transform()->childCount(), 2);  // the destroyed child is left out
    engine::Transform* copiedHips = copy->transform()->GetChild(0);
    EXPECT_EQ(copiedHips->localPosition(), hips->transform()->localPosition());
    // The angles are compared within 0.001, while position and scale must come out equal.
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(copiedHips->localEulerAngles()[axis], hips->transform()->localEulerAngles()[axis], 1e-3f);
    EXPECT_EQ(copiedHips->localScale(), hips->transform()->localScale());
    EXPECT_EQ(copiedHips->gameObject()->layer(), 5);
    EXPECT_EQ(copiedHips->gameObject()->tag(), "Player");
    GameObject* copiedHand = copiedHips->GetChild(0)->gameObject();
    EXPECT_FALSE(copiedHand->activeSelf());
    // Mesh was the third child of the model and is the second here, since Gone was left out.
    auto* copiedSkin = copy->transform()->GetChild(1)->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(copiedSkin, nullptr);
    ASSERT_EQ(copiedSkin->bones.size(), 3u);
    // The bone inside the model becomes the copy's own hand and the one outside stays shared. The
    // third is null: counting children by position would have given Mesh, which now stands where
    // Gone was. The list keeps its length, so the other bones keep their index.
    EXPECT_EQ(copiedSkin->bones[0].get(), copiedHand->transform());
    EXPECT_EQ(copiedSkin->bones[1].get(), outside->transform());
    EXPECT_EQ(copiedSkin->bones[2].get(), nullptr);
    // Cloning must not redirect the original's bones to the copy.
    EXPECT_EQ(skin->bones[0].get(), hand->transform());
    EXPECT_EQ(model->transform()->childCount(), 4);  // its three children and the copy
}

TEST_F(TemplateTest, AClonedComponentKeepsItsListsRecordsEnumerationsAndCallsWithReferencesIntoTheCopy) {
    using engine::GameObject;
    GameObject* outside = GameObject::Create("Outside");
    GameObject* panel = Make("UI/Test/Panel", kPanel);
    auto* roster = panel->AddComponent<Roster>();
    engine::Text* title = panel->transform()->Find("Frame/Title")->gameObject()->GetComponent<engine::Text>();
    // The second slot has no label, so an empty reference has to travel as empty and must not
    // shift the weights.
    roster->slots = {{title, 0.25f}, {nullptr, -3.5f}};
    roster->side = Side::Centre;
    roster->offset = {1.0f, -2.0f, 0.5f};
    roster->tint = {0.1f, 0.2f, 0.3f, 0.4f};
    roster->names = {"first", "a name longer than a short string's buffer"};
    roster->caption = "Roster";
    // Set away from its default, so that a 0 in the copy proves that it was not carried over.
    roster->captionReads = 7;
    roster->outside = outside;
    // One call aims into the panel and one outside it. The first must follow into the copy, and
    // the second must keep its target.
    roster->onPick.persistentCalls().push_back(
        {panel->transform()->Find("Frame/Close")->gameObject(), "OnClose"});
    roster->onPick.persistentCalls().push_back({outside, "OnPick"});

    GameObject* copy = engine::Template::Clone(panel);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Roster>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->slots.size(), 2u);
    // Found through the copy's own tree, which tells the cloned label from the original even
    // though both show the same text.
    EXPECT_EQ(copied->slots[0].label.get(),
              copy->transform()->Find("Frame/Title")->gameObject()->GetComponent<engine::Text>());
    EXPECT_EQ(copied->slots[0].weight, 0.25f);
    EXPECT_EQ(copied->slots[1].label.get(), nullptr);
    EXPECT_EQ(copied->slots[1].weight, -3.5f);
    EXPECT_EQ(copied->side, Side::Centre);
    EXPECT_EQ(copied->offset, roster->offset);
    EXPECT_EQ(copied->tint, roster->tint);
    EXPECT_EQ(copied->names, roster->names);
    EXPECT_EQ(copied->caption, "Roster");
    EXPECT_EQ(copied->captionReads, 0);  // never written, so the copy keeps its own
    EXPECT_EQ(copied->outside.get(), outside);
    ASSERT_EQ(copied->onPick.persistentCalls().size(), 2u);
    EXPECT_EQ(copied->onPick.persistentCalls()[0].target.get(),
              copy->transform()->Find("Frame/Close")->gameObject());
    EXPECT_EQ(copied->onPick.persistentCalls()[0].method, "OnClose");
    EXPECT_EQ(copied->onPick.persistentCalls()[1].target.get(), outside);
    // The source still refers to its own title after the clone.
    EXPECT_EQ(roster->slots[0].label.get(), title);
}

// Two test-only types, registered here alone.
class Knob : public engine::Component {};
// Empty like Knob: what matters is that the two are different types, so that a cast can tell which
// one a name made.
class Lever : public engine::Component {};

// A name makes the type registered under it last; a type answers the name it was registered under
// last, built in or not, and a name taken over by another type still names the first.
TEST_F(TemplateTest, ANameMakesItsLatestTypeAndATypeAnswersItsLatestName) {
    // The order matters. Lever takes over "Test.Knob", so that name makes a Lever from then on.
    // Knob was last registered as "Test.Dial" and answers that, while Lever answers "Test.Lever"
    // even when it was made through "Test.Knob".
    engine::ComponentTypes::Register<Knob>("Test.Knob");
    engine::ComponentTypes::Register<Knob>("Test.Dial");
    engine::ComponentTypes::Register<Lever>("Test.Knob");
    engine::ComponentTypes::Register<Lever>("Test.Lever");
    engine::GameObject* object = engine::GameObject::Create("Registered");
    struct Case {
        const char* name;
        bool lever;
        const char* answers;
    };
    const Case cases[] = {
        {"Test.Knob", true, "Test.Lever"},
        {"Test.Dial", false, "Test.Dial"},
        {"Test.Lever", true, "Test.Lever"},
        {"Image", false, "Image"},
    };
    for (const Case& c : cases) {
        engine::Component* made = engine::ComponentTypes::Create(c.name, object);
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(dynamic_cast<Lever*>(made) != nullptr, c.lever) << c.name;
        const std::string* name = engine::ComponentTypes::NameOf(*made);
        ASSERT_NE(name, nullptr) << c.name;
        EXPECT_EQ(*name, c.answers) << c.name;
    }
    // A name that nobody registered gives null and leaves it to the caller to report.
    EXPECT_EQ(engine::ComponentTypes::Create("Test.Nothing", object), nullptr);
    EXPECT_TRUE(engine::ComponentTypes::IsRegistered("Test.Dial"));
    EXPECT_FALSE(engine::ComponentTypes::IsRegistered("Test.Nothing"));
}

TEST_F(TemplateTest, AnUnknownTypeAndAMissingChildAreLoggedAndTheRestIsBuilt) {
    engine::LogCapture log;
    engine::GameObject* panel = Make("UI/Test/Broken", R"({"name": "Broken", "rect": {},
      "components": [{"type": "TitlePanel", "label_Title": "Frame/Missing", "btn_Close": "Close"}],
      "children": [{"name": "Close", "rect": {}, "components": [{"type": "Button"}, {"type": "NoSuchWidget"}]}]})");
    ASSERT_NE(panel, nullptr);
    // The line gives the template's path first, then the object's place in the tree. The widget
    // sits on Close, so Close is named and not the panel.
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        R"([Template] "UI/Test/Broken" at "Broken/Close": unknown component type "NoSuchWidget")"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, R"("UI/Test/Broken" at "Broken" (TitlePanel))"));
    EXPECT_TRUE(log.Contains("refers to a missing child \"Frame/Missing\""));
    auto* p = panel->GetComponent<TitlePanel>();
    // The missing label leaves its handle empty without stopping the panel from waking, and the
    // other reference is bound all the same.
    EXPECT_EQ(p->titleAtWake, "(unbound)");
    EXPECT_TRUE(p->btn_Close);
}

// Every field read counts as used, however many a record has; only the others are reported.
TEST_F(TemplateTest, OnlyTheFieldsNoComponentReadsAreReportedAsUnknown) {
    engine::LogCapture log;
    // The two unknown names come first and the twelve known ones after them, so the record holds
    // more fields than a visitor tracks without allocating.
    std::string record = R"({"type": "Dials", "d_extra": 1, "zz": 2)";
    for (int i = 0; i < 12; ++i) record += fmt::format(R"(, "d{}": {})", i, i * 10);
    engine::GameObject* object =
        Make("UI/Test/Dials", R"({"name": "Dials", "components": [)" + record + "}]}");
    ASSERT_NE(object, nullptr);
    auto* dials = object->GetComponent<Dials>();
    ASSERT_NE(dials, nullptr);
    // d7 must arrive as 70, and so on. d0 is read twice by Fields and still ends as 0.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(dials->values[static_cast<size_t>(i)], i * 10) << i;
    for (const char* unknown : {"d_extra", "zz"})
        EXPECT_EQ(log.Count(fmt::format("unknown field \"{}\"", unknown)), 1) << unknown;
    // The first, the last and two from the middle, so that a field lost from the tracking at some
    // point in the list would be reported here.
    for (const char* read : {"d0", "d7", "d8", "d11"})
        EXPECT_FALSE(log.Contains(fmt::format("unknown field \"{}\"", read))) << read;
}

// A log line names the object by its path through the nested templates, and a sibling after a
// nested template by its own.
TEST_F(TemplateTest, ALogLineNamesTheObjectsPathThroughNestedTemplates) {
    // Both the root and its child have something to report, so one nested template yields a line
    // for each depth.
    engine::Resources::AddText("UI/Test/Inner", R"({"name": "Inner", "components": [{"type": "NoSuchWidget"}],
      "children": [{"name": "Leaf", "components": [{"type": "TitlePanel", "label_Title": "Nope"}]}]})");
    engine::LogCapture log;
    ASSERT_NE(Make("UI/Test/Outer", R"({"name": "Outer", "children": [
      {"name": "Box", "children": [{"template": "UI/Test/Inner", "name": "Placed"}]},
      {"name": "After", "components": [{"type": "NoSuchWidget"}]}]})"),
              nullptr);
    // The path says Inner although the placing node calls it "Placed": the lines use the name from
    // the nested template's own text.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     R"("UI/Test/Inner" at "Outer/Box/Inner": unknown component type "NoSuchWidget")"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, R"("UI/Test/Inner" at "Outer/Box/Inner/Leaf" (TitlePanel))"));
    // The path has to be wound back after Box and its nested template. If a part were left over,
    // After would appear below them.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             R"("UI/Test/Outer" at "Outer/After": unknown component type "NoSuchWidget")"));
}

// A line logged after a node's children, or about its pose or layer, names that node.
TEST_F(TemplateTest, ALogLineAboutANodeNamesItsOwnPath) {
    // box is the rest of a node's fields, spliced in after its name. Each case gives Box a child,
    // so the path goes down to Deep and must be back at Box when the line is written.
    const struct {
        const char* box;
        const char* logged;
    } cases[] = {
        {R"("active": "yes", "children": [{"name": "Deep"}])",
         R"("UI/Test/Where" at "Outer/Box": "active" is not a boolean ("yes"))"},
        {R"("transform": {"position": "up"}, "children": [{"name": "Deep"}])",
         R"("UI/Test/Where" at "Outer/Box": field "position" is not array ("up"))"},
        {R"("layer": 99, "children": [{"name": "Deep"}])",
         R"("UI/Test/Where" at "Outer/Box": "layer" is not a layer from 0 to 31 (99))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // The three cases use the same path, so the text of the case before must not be served
        // again.
        engine::Template::ClearCache();
        engine::LogCapture log;
        engine::GameObject* outer =
            Make("UI/Test/Where",
                 fmt::format(R"({{"name": "Outer", "children": [{{"name": "Box", {}}}]}})", c.box));
        ASSERT_NE(outer, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        // A second line would mean that the fault was reported twice or that Deep was blamed as
        // well.
        EXPECT_EQ(log.lines().size(), 1u);
        engine::GameObject::DestroyImmediate(outer);
    }
}

// A plain pose takes what is authored and keeps the rest; a placed template keeps its own root's
// rotation when the placing node moves it.
TEST_F(TemplateTest, APlainPoseTakesOnlyWhatIsAuthored) {
    // Position, rotation and scale are all set here, so the placing node below, which gives only a
    // position, shows which of them it replaces.
    engine::Resources::AddText("UI/Test/Turned", R"({"name": "Turned",
      "transform": {"position": [1, 2, 3], "rotation": [10, 20, 30], "scale": [2, 2, 2]}})");
    engine::GameObject* root = Make("UI/Test/Poses", R"({"name": "Root", "children": [
      {"name": "Scaled", "transform": {"scale": [1, 3, 1]}},
      {"name": "Turned", "transform": {"rotation": [0, 90, 0]}},
      {"template": "UI/Test/Turned", "name": "Placed", "transform": {"position": [4, 5, 6]}}]})");
    ASSERT_NE(root, nullptr);
    engine::Transform* scaled = root->transform()->Find("Scaled");
    EXPECT_EQ(scaled->localPosition(), engine::Vector3(0, 0, 0));
    // Only the scale was authored, so the position stays at zero and the rotation at identity.
    EXPECT_EQ(scaled->localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(scaled->localScale(), engine::Vector3(1, 3, 1));
    engine::Transform* turned = root->transform()->Find("Turned");
    EXPECT_EQ(turned->localRotation(), engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(turned->localScale(), engine::Vector3(1, 1, 1));
    engine::Transform* placed = root->transform()->Find("Placed");
    EXPECT_EQ(placed->localPosition(), engine::Vector3(4, 5, 6));
    // The expected rotation goes from angles to a quaternion, back to angles and into a quaternion
    // again. Going through the angles can change the last digits, so a plain Euler(10, 20, 30)
    // need not compare equal.
    EXPECT_EQ(placed->localRotation(),
              engine::Quaternion::Euler(engine::Quaternion::Euler(10, 20, 30).eulerAngles()));
    EXPECT_EQ(placed->localScale(), engine::Vector3(2, 2, 2));
}

// What only the picture needs is built where frames are drawn, and nowhere else.
TEST_F(TemplateTest, DrawnNodesAndComponentsAreLeftOutWhereNoFrameIsDrawn) {
    engine::LogCapture log;
    // Look carries the flag for a whole branch, Slot for one component out of two, and Odd has a
    // number where true or false belongs.
    engine::Resources::AddText("UI/Test/Figure", R"({"name": "Body", "children": [
      {"name": "Look", "drawn": true, "children": [{"name": "Skin"}]},
      {"name": "Slot", "components": [{"type": "Image", "drawn": true}, {"type": "Button"}]},
      {"name": "Odd", "drawn": 1}]})");
    // The template is not reloaded between the rounds, so the same text must give both results.
    // The choice belongs to each build and not to the first reading.
    for (bool drawn : {false, true}) {
        engine::Screen::SetFramesDrawn(drawn);
        engine::GameObject* body = engine::Template::Instantiate("UI/Test/Figure");
        // Switched off before the checks, because a failing ASSERT leaves the test at once and
        // would otherwise leave frame drawing on.
        engine::Screen::SetFramesDrawn(false);
        ASSERT_NE(body, nullptr);
        const std::vector<engine::GameObject*> children = body->childObjects();
        ASSERT_EQ(children.size(), drawn ? 3u : 2u) << "drawn " << drawn;
        EXPECT_EQ(children[0]->name(), drawn ? "Look" : "Slot");
        // Without Look the slot moves up to index 0.
        engine::GameObject* slot = children[drawn ? 1 : 0];
        EXPECT_EQ(slot->GetComponent<engine::Image>() != nullptr, drawn);
        EXPECT_NE(slot->GetComponent<engine::Button>(), nullptr);
        EXPECT_EQ(children.back()->name(), "Odd") << "a flag that is not true or false keeps the node";
    }
    EXPECT_TRUE(log.Contains(R"("drawn" is not true or false (1))"));
    // The flag is read by the template code and not by the component, so it must not be reported
    // as a leftover field.
    EXPECT_FALSE(log.Contains("unknown field \"drawn\""));
}

TEST_F(TemplateTest, MalformedDataIsLoggedWithoutBuilding) {
    // Text that is not JSON and a path with no text are told apart in the log, though both give
    // null.
    engine::LogCapture log;
    engine::Resources::AddText("UI/Test/NotJson", "{ nope");
    EXPECT_EQ(engine::Template::Instantiate("UI/Test/NotJson"), nullptr);
    EXPECT_EQ(engine::Template::Instantiate("UI/Test/Absent"), nullptr);
    EXPECT_TRUE(log.Contains("\"UI/Test/NotJson\": not a JSON object"));
    EXPECT_TRUE(log.Contains("no template \"UI/Test/Absent\""));
}

TEST_F(TemplateTest, NestedTemplatesAndAtlasSpritesResolveByName) {
    // The texture is given by its size alone. "Bad" has two numbers where a rectangle needs four.
    engine::Resources::AddText("UI/Atlas/Icons", R"({"texture": "UI/Atlas/IconsTex",
      "sprites": {"Star": {"rect": [0, 0, 32, 24]}, "Bad": {"rect": [1, 2]}}})");
    engine::Resources::AddText("UI/Atlas/IconsTex", R"({"width": 256, "height": 256})");
    engine::Resources::AddText("UI/Test/Icon", R"({"name": "Icon", "rect": {},
      "components": [{"type": "Image", "sprite": {"atlas": "UI/Atlas/Icons", "sprite": "Star"}}]})");
    // Listening starts before the row is made: the atlas is first needed when the icon's Image is
    // built, and its complaint about "Bad" comes then.
    engine::LogCapture log;
    engine::GameObject* root = Make("UI/Test/Row", R"({"name": "Row", "rect": {},
      "children": [{"template": "UI/Test/Icon", "name": "First", "rect": {"anchoredPosition": [10, 0]}}]})");
    // Here the child is found by the name from the placing node, which has replaced "Icon".
    auto* image = root->transform()->Find("First")->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "Star");
    // Takes the size from the sprite's rectangle, 32 x 24, and must leave the position from the
    // placing node alone.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(32, 24));
    EXPECT_EQ(image->rectTransform()->anchoredPosition(), engine::Vector2(10, 0));
    EXPECT_TRUE(log.Contains("sprite \"Bad\" needs \"rect\""));
    // The bad entry is left out without costing the atlas its good one.
    EXPECT_EQ(engine::SpriteAtlas::Load("UI/Atlas/Icons")->spriteCount(), 1);
}

}  // namespace
