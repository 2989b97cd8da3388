/*
 * Exercises the life of game objects: deferred destruction, copying a template, world poses under
 * parents, and survival across scene changes. A test builds objects through GameObject::Create,
 * then advances the engine with Frame, which is where pending destruction is carried out and
 * updates run. Small components record the callbacks they receive, and weak handles are used to
 * look at things whose plain pointers may already dangle. The last test changes the object tree
 * from inside OnDestroy while a whole scene is being torn down.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using testing_support::EngineTest;

class Counter : public engine::Cloneable<Counter> {
 public:
  int value = 0;
  int updates = 0;
  int destroyed = 0;
  GameObject* buddy = nullptr;  // a reference inside the same hierarchy

 protected:
  void Update() override { ++updates; }
  void OnDestroy() override { ++destroyed; }
  // Map yields null for a buddy it has no counterpart for, and the old pointer is then kept.
  // Without this hook the copy would still point at the child of the object it was copied from.
  void OnCloned(const engine::CloneMap& map) override {
    if (GameObject* mapped = map.Map(buddy)) buddy = mapped;
  }
};

using ObjectLifetimeTest = EngineTest;

TEST_F(ObjectLifetimeTest, DestroyIsDeferredAndWeakHandlesSeeTheEnd) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->GetTransform());
  auto& counter = child->AddComponent<Counter>();
  engine::Weak<GameObject> weakParent(parent);
  engine::Weak<Counter> weakCounter(&counter);

  // One ordinary frame first, so that destruction is tested on objects that have already been
  // running.
  engine->Frame(0.0f);
  GameObject::Destroy(parent);
  EXPECT_TRUE(parent->IsDestroying());
  // Destroy was called on the parent alone; the mark reaches the child at once, before a frame has
  // run.
  EXPECT_TRUE(child->IsDestroying());
  EXPECT_EQ(weakParent.Get(), parent);  // still there until the frame ends
  EXPECT_EQ(weakCounter.Get(), &counter);

  engine->Frame(0.0f);
  EXPECT_EQ(weakParent.Get(), nullptr);
  EXPECT_EQ(weakCounter.Get(), nullptr);
  EXPECT_TRUE(weakCounter.IsDestroyed());
  EXPECT_EQ(engine->ActiveScene().RootCount(), 0u);

  // The slot is reused by the next object, yet the old handle stays dead.
  GameObject* reused = GameObject::Create("reused");
  EXPECT_EQ(weakParent.Get(), nullptr);
  EXPECT_NE(engine::Weak<GameObject>(reused).Get(), nullptr);
}

TEST_F(ObjectLifetimeTest, DestroyedObjectGetsNoUpdateInItsLastFrame) {
  GameObject* object = GameObject::Create("o");
  auto& counter = object->AddComponent<Counter>();
  engine->Frame(0.0f);
  EXPECT_EQ(counter.updates, 1);
  GameObject::Destroy(object);
  GameObject::Destroy(object);  // twice is harmless
  // The component still exists here, so a handle can be taken after Destroy. The next frame ends
  // the component, and reading counter.updates afterwards would use a dangling reference; the
  // handle is asked instead.
  engine::Weak<Counter> weak(&counter);
  engine->Frame(0.0f);
  EXPECT_FALSE(weak);
}

TEST_F(ObjectLifetimeTest, InstantiateCopiesATemplateWithItsComponents) {
  engine::Prefab prefab("screw");
  GameObject& root = prefab.Root();
  root.GetTransform().SetLocalPosition({1, 2, 3});
  root.SetLayer(5);
  GameObject* head = GameObject::Create("head", &root.GetTransform());
  auto& counter = root.AddComponent<Counter>();
  counter.value = 42;
  counter.buddy = head;
  // The frame runs while just the template exists, which shows that an enabled component under a
  // prefab gets no update.
  engine->Frame(0.0f);
  EXPECT_EQ(counter.updates, 0);  // templates are never updated
  EXPECT_FALSE(root.ActiveInHierarchy());

  GameObject* copy = GameObject::Instantiate(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "screw");
  EXPECT_EQ(copy->Layer(), 5);
  EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_TRUE(copy->ActiveInHierarchy());
  auto* copied = copy->GetComponent<Counter>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, &counter);
  EXPECT_EQ(copied->value, 42);
  ASSERT_EQ(copy->GetTransform().ChildCount(), 1u);
  // The template's buddy was its own child "head", so the copy's buddy must be the copy's first
  // child, not the original one.
  EXPECT_EQ(copied->buddy, &copy->GetTransform().GetChild(0).GetGameObject());

  engine->Frame(0.0f);
  EXPECT_EQ(copied->updates, 1);
  EXPECT_EQ(counter.updates, 0);
}

TEST_F(ObjectLifetimeTest, WorldPoseFollowsParents) {
  GameObject* parent = GameObject::Create("parent");
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetEulerAngles({0, 0, 90});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("child", &parent->GetTransform());
  child->GetTransform().SetLocalPosition({1, 0, 0});
  // The local point (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
  // then moved by (10, 0, 0), giving (10, 2, 0).
  const glm::vec3 world = child->GetTransform().Position();
  EXPECT_NEAR(world.x, 10.0f, 1e-5f);
  EXPECT_NEAR(world.y, 2.0f, 1e-5f);

  // Reparenting keeps the world pose by default.
  GameObject* other = GameObject::Create("other");
  other->GetTransform().SetPosition({-5, -5, 0});
  // The new parent is unrotated and unscaled at (-5, -5), so keeping the world point (10, 2) makes
  // the child's local position about (15, 7).
  child->GetTransform().SetParent(&other->GetTransform());
  EXPECT_NEAR(child->GetTransform().Position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(child->GetTransform().Position().y, 2.0f, 1e-4f);
  EXPECT_NEAR(child->GetTransform().EulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
  EXPECT_EQ(other->GetTransform().ChildCount(), 1u);

  // Moving a parent moves what hangs below it.
  other->GetTransform().SetPosition({-4, -5, 0});
  EXPECT_NEAR(child->GetTransform().Position().x, 11.0f, 1e-4f);
}

TEST_F(ObjectLifetimeTest, PersistentObjectsSurviveASceneChange) {
  int built = 0;
  engine->SetBuildOrder({{"Start", {}, [&](engine::Scene&) { ++built; }},
                         {"Game", {}, [&](engine::Scene&) { GameObject::Create("board"); }}});
  engine->LoadScene(0);
  engine->Frame(0.0f);
  GameObject* keeper = GameObject::Create("keeper");
  keeper->DontDestroyOnLoad();
  GameObject* temporary = GameObject::Create("temporary");
  // Both plain pointers are given up for weak handles here, because one of the two objects will
  // not outlive the scene change.
  engine::Weak<GameObject> weakKeeper(keeper), weakTemporary(temporary);

  engine->LoadScene(1);
  engine->Frame(0.0f);
  // The build callback of "Start" ran for the first load; loading "Game" must not run it again.
  EXPECT_EQ(built, 1);
  EXPECT_EQ(engine->ActiveScene().Name(), "Game");
  EXPECT_NE(engine->ActiveScene().FindRoot("board"), nullptr);
  EXPECT_TRUE(weakKeeper);
  EXPECT_FALSE(weakTemporary);
}

}  // namespace

namespace {

// Changes the tree from its own OnDestroy, as cleanup code does.
class Tidier : public engine::Component {
 public:
  engine::Weak<GameObject> other;
  int* made = nullptr;

 protected:
  void OnDestroy() override {
    // The target is a root object of the same scene, so teardown may have reached it first; the
    // weak handle then gives null instead of a stale pointer.
    GameObject::Destroy(other.Get());
    GameObject* leftover = GameObject::Create("leftover");
    leftover->AddComponent<Counter>();
    // Adds a component to the very object that is being destroyed, so teardown cannot rely on a
    // component list that stays fixed.
    GetGameObject().AddComponent<Counter>();
    ++*made;
  }
};

TEST_F(ObjectLifetimeTest, OnDestroyMayChangeTheTreeWhileAScenesGoes) {
  int made = 0;
  engine->SetBuildOrder({{"Game", {}, [&](engine::Scene&) {
                           GameObject* a = GameObject::Create("a");
                           GameObject* b = GameObject::Create("b", &a->GetTransform());
                           GameObject::Create("c", &a->GetTransform());
                           auto& tidier = b->AddComponent<Tidier>();
                           tidier.other = GameObject::Create("d");
                           tidier.made = &made;
                         }},
                         {"Next", {}, {}}});
  engine->LoadScene(0);
  engine->Frame(0.0f);
  engine->LoadScene(1);  // the scene change tears "Game" down
  engine->Frame(0.0f);
  EXPECT_EQ(made, 1);
  // Loading "Game" again runs its build callback again, which makes a second Tidier that shares
  // the same counter.
  engine->LoadScene(0);
  engine->Frame(0.0f);
  // The reset must happen inside the test body: Tidier writes through a pointer to the local
  // variable made, which is gone once the body returns.
  engine.reset();  // and so does the engine's end
  EXPECT_EQ(made, 2);
}

}  // namespace
