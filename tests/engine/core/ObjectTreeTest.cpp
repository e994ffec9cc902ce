/*
 * Checks the parent and child links of game objects: sibling order, lookup by path, refusal of
 * cycles, moves to the root level and the active state inherited from ancestors. The tests build
 * small trees with GameObject::Create, change them, and read them back through child lists,
 * sibling indices or IsActiveInHierarchy. No frame is stepped, so these changes must take effect
 * inside the calls themselves.
 */
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using ObjectTree = testsupport::EngineFixture;

// Turns an object list into names so that a failed order check prints readable text instead of
// addresses.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (GameObject* o : objects)
        names.push_back(o->GetName());
    return names;
}

TEST_F(ObjectTree, ChildrenKeepOrderAndReparentedChildBecomesLast) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root);
    GameObject& b = GameObject::Create("B", &root);
    GameObject& other = GameObject::Create("Other");
    GameObject& c = GameObject::Create("C", &other);
    EXPECT_EQ(Names(root.GetChildren()), (std::vector<std::string>{"A", "B"}));
    // Moving C takes it out of Other's list as well as appending it to Root's, as the count of 0
    // below confirms.
    c.SetParent(&root);
    EXPECT_EQ(Names(root.GetChildren()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(c.GetParent(), &root);
    EXPECT_EQ(other.ChildCount(), 0);
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    c.SetSiblingIndex(0);
    EXPECT_EQ(Names(root.GetChildren()), (std::vector<std::string>{"C", "A", "B"}));
    c.SetAsLastSibling();
    // From C, A, B the first call gives A, B, C and this one gives B, C, A.
    a.SetAsLastSibling();
    EXPECT_EQ(Names(root.GetChildren()), (std::vector<std::string>{"B", "C", "A"}));
    // An index past the end is clamped to the last place, here 2 of three children.
    b.SetSiblingIndex(99);
    EXPECT_EQ(b.GetSiblingIndex(), 2);
}

TEST_F(ObjectTree, FindsChildByNameAndDescendantByPath) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root);
    GameObject& b = GameObject::Create("B", &a);
    GameObject& c = GameObject::Create("C", &b);
    // A second B directly under Root; "A/B" must still give the one inside A, so a search by name
    // over the whole tree would not do.
    GameObject::Create("B", &root);
    struct Case {
        const char* path;
        GameObject* expected;
    };
    // Each path part must name a direct child of the object before it: "A/C" fails since C sits
    // under B, and the empty part in "A//B" is not skipped.
    for (const Case& k : {Case{"A", &a}, Case{"A/B", &b}, Case{"A/B/C", &c}, Case{"A/C", nullptr},
                          Case{"", nullptr}, Case{"A//B", nullptr}, Case{"X", nullptr}}) {
        EXPECT_EQ(root.Find(k.path), k.expected) << k.path;
    }
    EXPECT_EQ(c.GetPath(), "Root/A/B/C");
}

TEST_F(ObjectTree, ParentingUnderOwnDescendantIsRefused) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root);
    EXPECT_THROW(root.SetParent(&child), ArgumentError);
    EXPECT_THROW(root.SetParent(&root), ArgumentError);
    // The refused calls must leave the tree as it was, so the check for a cycle has to come before
    // any relinking.
    EXPECT_EQ(child.GetParent(), &root);
}

TEST_F(ObjectTree, UnparentedObjectBecomesLastRootOfItsScene) {
    GameObject& first = GameObject::Create("First");
    GameObject& child = GameObject::Create("Child", &first);
    child.SetParent(nullptr);
    EXPECT_EQ(Names(SceneManager::GetRootObjects()), (std::vector<std::string>{"First", "Child"}));
    // Among roots the sibling index is the place in the scene's root list.
    EXPECT_EQ(child.GetSiblingIndex(), 1);
}

TEST_F(ObjectTree, ActiveInHierarchyFollowsEveryAncestor) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B", &a);
    GameObject& c = GameObject::Create("C", &b);
    b.SetActive(false);
    EXPECT_FALSE(c.IsActiveInHierarchy());
    // A is switched off before B comes back on, so C stays inactive for a different reason than
    // before.
    a.SetActive(false);
    b.SetActive(true);
    EXPECT_FALSE(c.IsActiveInHierarchy());
    a.SetActive(true);
    EXPECT_TRUE(c.IsActiveInHierarchy());
    GameObject& off = GameObject::Create("Off");
    off.SetActive(false);
    // Reparenting must work out the active state again under the new ancestors, though C's own
    // flag did not change.
    c.SetParent(&off);
    EXPECT_FALSE(c.IsActiveInHierarchy());
}

} // namespace
