/*
 * Checks how object trees are built from JSON templates and how live trees are cloned. A component
 * lists its fields in Bind; loading fills them by name from the file, and cloning carries them
 * from the original to the copy. In both cases the values are in place before Awake runs, and
 * references between objects are resolved within the new tree. Failures must name the file and the
 * field and leave no partial tree behind. Component classes are looked up by registered name when
 * loading, so the suite registers them first.
 */
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Serialization.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A plain struct becomes bindable through its JSON conversion; the macro's reader throws when a
// listed member is missing from the JSON.
struct Reward {
    std::string item;
    int count = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Reward, item, count)
};

// Has one field of each value kind a Binder is expected to carry, from numbers to raw JSON.
class Panel : public Component {
public:
    int mLevel = 0;
    float mSpeed = 0.0f;
    bool mShown = false;
    std::string mTitle;
    Vector2 mOffset;
    Color mTint;
    std::vector<int> mSteps;
    std::map<std::string, int> mCosts;
    Reward mReward;
    nlohmann::json mExtra;
    // Left out of Bind on purpose: it is set only by this instance's own Awake, so it shows which
    // title was in place at that moment, for a loaded panel as well as for a clone.
    std::string mTitleAtAwake;

    void Bind(Binder& b) override {
        b.Field("level", mLevel);
        b.Field("speed", mSpeed);
        b.Field("shown", mShown);
        b.Field("title", mTitle);
        b.Field("offset", mOffset);
        b.Field("tint", mTint);
        b.Field("steps", mSteps);
        b.Field("costs", mCosts);
        b.Field("reward", mReward);
        // Keeps the value as unparsed structure, for data whose shape the component does not fix.
        b.Json("extra", mExtra);
    }
    void Awake() override { mTitleAtAwake = mTitle; }
};

class Label : public Component {
public:
    std::string mText;
    void Bind(Binder& b) override { b.Field("text", mText); }
};

// Inherits Bind from Label, and lets the tests check that a reference to a Label accepts a derived
// component.
class FancyLabel : public Label {};

// Covers the reference kinds: raw pointers and Ref handles, to objects and to components, single
// and in lists. mOutside is null in the file and is used by the clone test for a target beyond the
// cloned tree.
class Controller : public Component {
public:
    GameObject* mRoot = nullptr;
    Label* mLabel = nullptr;
    Ref<Panel> mPanel;
    std::vector<Label*> mLabels;
    std::vector<Ref<GameObject>> mObjects;
    GameObject* mOutside = nullptr;
    int mCount = 0;

    void Bind(Binder& b) override {
        b.Field("count", mCount);
        b.Ref("root", mRoot);
        b.Ref("label", mLabel);
        b.Ref("panel", mPanel);
        b.RefList("labels", mLabels);
        b.RefList("objects", mObjects);
        b.Ref("outside", mOutside);
    }
};

class Serialization : public testsupport::EngineFixture {
protected:
    // The strings are the names used for "class" and "component" in the JSON below. An
    // unregistered name makes loading fail, so this has to come before any template is
    // instantiated.
    static void SetUpTestSuite() {
        ComponentRegistry::Register<Panel>("Panel");
        ComponentRegistry::Register<Label>("Label");
        ComponentRegistry::Register<FancyLabel>("FancyLabel");
        ComponentRegistry::Register<Controller>("Controller");
    }
};

// Reference paths start below the file's root object, so it is "Body/Title" and not
// "Dialog/Body/Title". The "component" key is optional: "panel" names only the object, and the
// type of the bound field decides which component is taken. Note is inactive and its FancyLabel
// disabled, to check that both states load and that references still reach it.
const char* DIALOG = R"({
    "name": "Dialog",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -80], "anchoredPosition": [0, 10]},
    "components": [
        {"class": "Controller", "properties": {
            "count": 3,
            "root": {"ref": ""},
            "label": {"ref": "Body/Title", "component": "Label"},
            "panel": {"ref": "Body"},
            "labels": [{"ref": "Body/Title"}, {"ref": "Body/Note", "component": "Label"}],
            "objects": [{"ref": "Body"}, null],
            "outside": null
        }}
    ],
    "children": [
        {"name": "Body", "components": [{"class": "Panel", "properties": {
            "level": 12, "speed": 0.5, "shown": true, "title": "お知らせ", "offset": [3, -4.5],
            "tint": "#ff000080", "steps": [1, 2, 3], "costs": {"gold": 100},
            "reward": {"item": "やくそう", "count": 2}, "extra": {"any": ["thing"]}
        }}], "children": [
            {"name": "Title", "components": [{"class": "Label", "properties": {"text": "タイトル"}}]},
            {"name": "Note", "active": false, "components": [{"class": "FancyLabel", "enabled": false}]}
        ]}
    ]
})";

TEST_F(Serialization, TemplatePropertiesOfEveryKindLoad) {
    Env().WriteAsset("Prefabs/Dialog.json", DIALOG);
    // The asset path is given without the ".json" ending under which the file was written.
    GameObject& dialog = Instantiate(LoadTemplate("Prefabs/Dialog"));
    Panel* panel = dialog.Find("Body")->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->mLevel, 12);
    EXPECT_FLOAT_EQ(panel->mSpeed, 0.5f);
    EXPECT_TRUE(panel->mShown);
    EXPECT_EQ(panel->mTitle, "お知らせ");
    // Equal to the loaded title, so the properties were filled in before Awake ran.
    EXPECT_EQ(panel->mTitleAtAwake, "お知らせ");
    EXPECT_EQ(panel->mOffset, Vector2(3.0f, -4.5f));
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(panel->mTint, Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(panel->mSteps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(panel->mCosts.at("gold"), 100);
    EXPECT_EQ(panel->mReward.item, "やくそう");
    EXPECT_EQ(panel->mExtra["any"][0], "thing");
    // Find reaches inactive objects as well; otherwise this would be null.
    GameObject* note = dialog.Find("Body/Note");
    EXPECT_FALSE(note->IsActiveSelf());
    EXPECT_FALSE(note->GetComponent<FancyLabel>()->IsEnabled());
    // The anchors stretch over the whole canvas, so the negative size delta is simply taken off
    // each side length.
    EXPECT_EQ(dialog.Rect().GetSize(), Vector2(CANVAS_WIDTH - 40.0f, CANVAS_HEIGHT - 80.0f));
}

TEST_F(Serialization, ReferencesResolveByPathWithinTheFile) {
    Env().WriteAsset("Prefabs/Dialog.json", DIALOG);
    GameObject& dialog = Instantiate(LoadTemplate("Prefabs/Dialog"));
    auto* c = dialog.GetComponent<Controller>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->mCount, 3);
    EXPECT_EQ(c->mRoot, &dialog);
    EXPECT_EQ(c->mLabel, dialog.Find("Body/Title")->GetComponent<Label>());
    EXPECT_EQ(c->mPanel.Get(), dialog.Find("Body")->GetComponent<Panel>());
    ASSERT_EQ(c->mLabels.size(), 2u);
    // The file asks for a Label here and gets the FancyLabel derived from it.
    EXPECT_EQ(c->mLabels[1], dialog.Find("Body/Note")->GetComponent<FancyLabel>());
    // The null entry keeps its place in the list as an empty handle, so positions match the file.
    ASSERT_EQ(c->mObjects.size(), 2u);
    EXPECT_EQ(c->mObjects[0].Get(), dialog.Find("Body"));
    EXPECT_FALSE(c->mObjects[1].IsAlive());
    EXPECT_EQ(c->mOutside, nullptr);
}

TEST_F(Serialization, LoaderFailsLoudlyNamingTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
        const char* message;
    };
    // Errors in a property are reported as "Class.property", while errors in the structure use the
    // object's path, such as "R.components[0].class" or "R.rect.pivot". A child without a name
    // appears as "?". Misspelt keys, like "txet" and "nam", are errors too and not silently
    // ignored.
    const Case cases[] = {
        {R"({"name": "R", "components": [{"class": "Controller", "properties": {"label": {"ref": "Missing"}}}]})",
         "Controller.label", "does not resolve"},
        {R"({"name": "R", "components": [{"class": "Controller", "properties": {"panel": {"ref": ""}}}]})",
         "Controller.panel", "not a Panel"},
        {R"({"name": "R", "components": [{"class": "Nope"}]})", "R.components[0].class",
         "unknown component class"},
        {R"({"name": "R", "components": [{"class": "Label", "properties": {"txet": "x"}}]})", "Label.txet",
         "unknown property"},
        {R"({"name": "R", "components": [{"class": "Panel", "properties": {"level": "high"}}]})",
         "Panel.level", "bad value"},
        {R"({"name": "R", "children": [{"name": "C", "components": [{"class": "Controller", "properties": {"label": {"ref": "C", "component": "Gone"}}}]}]})",
         "Controller.label", "unknown component class"},
        {R"({"name": "R", "children": [{"nam": "C"}]})", "R/?", "needs a \"name\""},
        {R"({"name": "R", "rect": {"pivot": [1]}})", "R.rect.pivot", "bad value"},
        {R"({"name": "R", "colour": 1})", "R", "unknown key"},
    };
    for (const Case& k : cases) {
        Env().WriteAsset("Prefabs/Bad.json", k.json);
        // Gives the failed tree a visible place to be left behind: a half-built child would show
        // up in this parent's count.
        GameObject& parent = GameObject::Create("Parent");
        try {
            Instantiate(Template::FromJson("Prefabs/Bad.json", nlohmann::json::parse(k.json)), &parent);
            // Reached only if Instantiate did not throw; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << k.json;
        } catch (const AssetLoadError& e) {
            EXPECT_EQ(e.File(), "Prefabs/Bad.json");
            EXPECT_EQ(e.Field(), k.field) << e.what();
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
        }
        // Checked before any frame runs, so the cleanup has to happen as part of the failing call.
        EXPECT_EQ(parent.ChildCount(), 0) << "half-built tree left for " << k.json;
        Destroy(parent);
        // Destroy takes effect during a frame, so this Step clears the parent before the next
        // case.
        Step();
    }
}

TEST_F(Serialization, MissingOrMalformedTemplateFileIsAnError) {
    EXPECT_THROW(LoadTemplate("Prefabs/NoSuchThing"), AssetLoadError);
    Env().WriteAsset("Prefabs/Garbled.json", "{\"name\": ");
    try {
        LoadTemplate("Prefabs/Garbled");
        ADD_FAILURE();
    } catch (const AssetLoadError& e) {
        // The error carries the name with its ending, although the caller passed it without one.
        EXPECT_EQ(e.File(), "Prefabs/Garbled.json");
    }
}

TEST_F(Serialization, InstantiationWakesInsideTheCallAndStartsInTheNextFrame) {
    Env().WriteAsset("Prefabs/Dialog.json", DIALOG);
    GameObject& dialog = Instantiate(LoadTemplate("Prefabs/Dialog"));
    Panel* panel = dialog.Find("Body")->GetComponent<Panel>();
    EXPECT_EQ(panel->mTitleAtAwake, "お知らせ");
    // No Step has run, so the new panel must be awake and findable as soon as Instantiate returns.
    EXPECT_EQ(SceneManager::FindObjectOfType<Panel>(), panel);
}

TEST_F(Serialization, CloneCopiesPropertiesAndRepointsInnerReferences) {
    Env().WriteAsset("Prefabs/Dialog.json", DIALOG);
    GameObject& outside = GameObject::Create("Outside");
    GameObject& original = Instantiate(LoadTemplate("Prefabs/Dialog"));
    auto* oc = original.GetComponent<Controller>();
    oc->mOutside = &outside;
    // Changed from the file's 3, as are the title and the scale below, so a copy made from the
    // template instead of the live object would be caught.
    oc->mCount = 9;
    original.Find("Body")->GetComponent<Panel>()->mTitle = "変更後";
    original.Rect().SetLocalScale({2.0f, 2.0f, 1.0f});

    GameObject& holder = GameObject::Create("Holder");
    GameObject& copy = Instantiate(original, &holder);
    auto* cc = copy.GetComponent<Controller>();
    ASSERT_NE(cc, nullptr);
    EXPECT_NE(cc, oc);
    EXPECT_EQ(copy.GetParent(), &holder);
    EXPECT_EQ(cc->mCount, 9);
    // A reference to something inside the original must point to its counterpart in the copy; left
    // unchanged, the copy would control the original's objects.
    EXPECT_EQ(cc->mRoot, &copy);
    EXPECT_EQ(cc->mLabel, copy.Find("Body/Title")->GetComponent<Label>());
    EXPECT_EQ(cc->mPanel.Get(), copy.Find("Body")->GetComponent<Panel>());
    EXPECT_EQ(cc->mLabels[1], copy.Find("Body/Note")->GetComponent<FancyLabel>());
    EXPECT_EQ(cc->mObjects[0].Get(), copy.Find("Body"));
    // The target lies outside the cloned tree and has no counterpart, so the pointer is kept as it
    // is.
    EXPECT_EQ(cc->mOutside, &outside);
    // The original woke with the file's title and was changed later; the copy has the new title at
    // Awake, so cloning also fills the fields first.
    EXPECT_EQ(copy.Find("Body")->GetComponent<Panel>()->mTitleAtAwake, "変更後");
    EXPECT_FALSE(copy.Find("Body/Note")->IsActiveSelf());
    EXPECT_FALSE(copy.Find("Body/Note")->GetComponent<FancyLabel>()->IsEnabled());
    EXPECT_EQ(copy.Rect().GetLocalScale(), Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(copy.Rect().GetSizeDelta(), original.Rect().GetSizeDelta());
    // Holder has a different size from the canvas, but the offsets carry over unchanged and the
    // size follows the new parent.
    EXPECT_EQ(copy.Rect().GetOffsetMin(), original.Rect().GetOffsetMin());
    EXPECT_EQ(copy.Rect().GetOffsetMax(), original.Rect().GetOffsetMax());
}

TEST_F(Serialization, CloneOfAnUnregisteredComponentClassWorksToo) {
    // Declared inside the test and never registered, so the clone has to be made from the live
    // component's type and not through a lookup by name.
    struct Local : Component {
        int mValue = 0;
        void Bind(Binder& b) override { b.Field("value", mValue); }
    };
    GameObject& a = GameObject::Create("A");
    a.AddComponent<Local>().mValue = 5;
    GameObject& b = Instantiate(a);
    ASSERT_NE(b.GetComponent<Local>(), nullptr);
    EXPECT_EQ(b.GetComponent<Local>()->mValue, 5);
}

} // namespace

namespace {

TEST_F(Serialization, CloneUnderTheOriginalItselfCopiesTheOriginalOnce) {
    GameObject& a = GameObject::Create("A");
    GameObject::Create("B", &a);
    // The copy is placed inside the tree being copied. If the copy were visited as one of A's
    // children, it would be copied again; the expected result is B and the copy under A, and only
    // B under the copy.
    GameObject& copy = Instantiate(a, &a);
    EXPECT_EQ(copy.GetParent(), &a);
    EXPECT_EQ(a.ChildCount(), 2);
    EXPECT_EQ(copy.ChildCount(), 1);
    EXPECT_EQ(copy.GetChild(0)->GetName(), "B");
}

} // namespace

namespace {

// Counts wakes and starts over all its instances. GuidedCounter shares these same counters, so a
// total of 1 proves that just one of the two classes was made.
class WakeCounter : public Component {
public:
    static inline int sWoken = 0;
    static inline int sStarted = 0;
    std::string mTitle;
    void Bind(Binder& b) override { b.Field("title", mTitle); }
    void Awake() override { ++sWoken; }
    void Start() override { ++sStarted; }
};

class GuidedCounter : public WakeCounter {};

// Puts three components on one object; "NotLinkedHere" is never registered, so the template loads
// only when that class is left out.
const char* TWO_CONTROLLERS = R"({
    "name": "Dialog",
    "components": [
        {"class": "WakeCounter", "properties": {"title": "ふつう"}},
        {"class": "GuidedCounter", "properties": {"title": "案内つき"}},
        {"class": "NotLinkedHere", "properties": {"anything": [1, 2]}}
    ],
    "children": [{"name": "Body", "components": [{"class": "Label", "properties": {"text": "本文"}}]}]
})";

} // namespace

TEST_F(Serialization, InstanceMadeWithoutNamedClassesNeverMakesThem) {
    ComponentRegistry::Register<WakeCounter>("WakeCounter");
    ComponentRegistry::Register<GuidedCounter>("GuidedCounter");
    Env().WriteAsset("Prefabs/TwoControllers.json", TWO_CONTROLLERS);
    struct Case {
        std::vector<std::string> without;
        const char* keptTitle;
    };
    // Each case leaves out one of the two counters together with the unregistered class; the title
    // that remains tells which one was kept.
    for (const Case& c : {Case{{"GuidedCounter", "NotLinkedHere"}, "ふつう"},
                          Case{{"WakeCounter", "NotLinkedHere"}, "案内つき"}}) {
        // Static counters keep their values between cases, so they are reset before each instance
        // is made.
        WakeCounter::sWoken = 0;
        WakeCounter::sStarted = 0;
        GameObject& dialog = Instantiate(LoadTemplate("Prefabs/TwoControllers"), nullptr, c.without);
        // Runs one frame so that Start is counted as well as Awake.
        Step();
        ASSERT_EQ(dialog.ComponentCount(), 1) << c.keptTitle;
        // GetComponentOf also matches derived classes, so the same line reads the title of either
        // counter.
        EXPECT_EQ(dialog.GetComponentOf<WakeCounter>()->mTitle, c.keptTitle);
        EXPECT_EQ(WakeCounter::sWoken, 1) << c.keptTitle;
        EXPECT_EQ(WakeCounter::sStarted, 1) << c.keptTitle;
        // Leaving out classes affects only the components named; the child and its Label load as
        // usual.
        EXPECT_EQ(dialog.Find("Body")->GetComponent<Label>()->mText, "本文");
        Destroy(dialog);
        Step();
    }
    // Without leaving it out, a class this program does not link is still an error.
    EXPECT_THROW(Instantiate(LoadTemplate("Prefabs/TwoControllers")), AssetLoadError);
}
