/*
 * Checks how pools copy a template, hand inactive copies out again and register under a unique
 * name in the static `PoolManager`. A copy is free when its object is inactive, so a test gives
 * one back with `SetActive(false)`. A pool that fails to initialise logs why, stays out of the
 * registry and hands out null. The fixture owns two templates and a log capture in which exact
 * messages are counted. Destroying an object takes a frame to show, so tests call `Frames(1)`
 * before they look.
 */
#include <gtest/gtest.h>

#include "core/pool/Pool.h"
#include "core/pool/PoolExtensions.h"
#include "core/pool/PoolGeneric.h"
#include "core/pool/PoolManager.h"
#include "core/pool/PoolSceneHolder.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace pool_tests {
namespace {

using namespace Brakmor;

// Has no behaviour; it only gives the component lookups a type that the screw template has and the
// hole template lacks.
class ScrewMarker : public engine::Cloneable<ScrewMarker> {};

class PoolTest : public testing_support::EngineTest {
 protected:
  // The engine comes first. The registry is static and the tests share names such as "Screw", so
  // it is initialised before each test and again after it.
  void SetUp() override {
    EngineTest::SetUp();
    PoolManager::Init();
    screw.Root().AddComponent<ScrewMarker>();
  }
  void TearDown() override {
    PoolManager::Init();
    EngineTest::TearDown();
  }

  // Builds the full text, because the test counts exact messages; only the pool's name varies.
  static std::string DestroyedMessage(const std::string& pool) {
    return "[Pool]: A pooled object (" + pool +
           ") was destroyed externally. This may indicate that an object was not properly returned to the pool, "
           "or its parent object was destroyed. Please review your object management logic to prevent unintended "
           "object destruction.";
  }

  // Pools take pointers into these prefabs. As members they outlive the pools declared in a test
  // body, which are gone before `TearDown`.
  engine::Prefab screw{"Screw"};
  engine::Prefab hole{"Hole"};
  engine::LogCapture log;
};

TEST_F(PoolTest, FirstRequestMakesANamedActiveCopyThatIsReusedOnceGivenBack) {
  Pool pool(&screw.Root());
  EXPECT_EQ(pool.Name(), "Screw");
  EXPECT_TRUE(PoolManager::HasPool("Screw"));
  EXPECT_EQ(PoolManager::GetPoolByName("Screw"), &pool);

  engine::GameObject* first = pool.GetPooledObject();
  ASSERT_NE(first, nullptr);
  // The number is the copy's position in the pool, counted from 0.
  EXPECT_EQ(first->Name(), "Screw e0");
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(first->GetScene(), &engine->ActiveScene());
  engine::GameObject* second = pool.GetPooledObject();
  EXPECT_EQ(second->Name(), "Screw e1");
  // Deactivating is all it takes to give a copy back; the next request finds it, activates it and
  // returns it.
  first->SetActive(false);
  EXPECT_EQ(pool.GetPooledObject(), first);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(pool.PooledObjects().size(), 2u);
  // Both copies are in use at this point, so this request has to make a third one.
  EXPECT_NE(pool.GetPooledComponent<ScrewMarker>(), nullptr);
}

TEST_F(PoolTest, GenericPoolHandsOutTheComponentAndRefusesTemplatesWithoutIt) {
  PoolGeneric<ScrewMarker> screws(&screw.Root(), "Screws");
  ScrewMarker* marker = screws.GetPooledComponent();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetGameObject().Name(), "Screws e0");

  // Without a name of its own the pool takes the template's, "Hole", which is what the message
  // shows.
  PoolGeneric<ScrewMarker> holes(&hole.Root());
  EXPECT_TRUE(log.ContainsFragment("The template of the pool 'Hole' has no pool_tests::(anonymous namespace)::ScrewMarker component."));
  EXPECT_FALSE(holes.IsInited());
  // The component check fails before registration, so the name stays free and later requests
  // answer null.
  EXPECT_FALSE(PoolManager::HasPool("Hole"));
  EXPECT_EQ(holes.GetPooledComponent(), nullptr);
  EXPECT_EQ(holes.GetPooledObject(), nullptr);
}

TEST_F(PoolTest, DuplicateNameLeavesTheSecondPoolUninitialised) {
  Pool first(&screw.Root(), "Board");
  // The constructor already tries to initialise and register, so the clash is logged here and not
  // at the first request.
  Pool second(&hole.Root(), "Board");
  EXPECT_EQ(log.Count("[Pool]: Pool initialization failed. A pool with the name 'Board' already exists in the "
                      "PoolManager. Please use a unique name for each pool to avoid conflicts."),
            1);
  EXPECT_FALSE(second.IsInited());
  EXPECT_EQ(PoolManager::GetPoolByName("Board"), &first);
  // Every later call retries Init and fails the same way.
  EXPECT_EQ(second.GetPooledObject(), nullptr);
  EXPECT_EQ(log.Count("[Pool]: Pool initialization failed. A pool with the name 'Board' already exists in the "
                      "PoolManager. Please use a unique name for each pool to avoid conflicts."),
            2);
  // Destroying the stray pool must not unregister the real one.
  PoolManager::DestroyPool(&second);
  // Removal must go by the pool itself and not by its name, since both pools are called "Board".
  EXPECT_EQ(PoolManager::GetPoolByName("Board"), &first);
  EXPECT_EQ(PoolManager::Pools().size(), 1u);
}

TEST_F(PoolTest, RegistryRejectsMissingAndDuplicatePoolsAndReportsUnknownNames) {
  Pool pool(&screw.Root());
  PoolManager::AddPool(nullptr);
  EXPECT_EQ(log.Count("[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance is provided."), 1);
  // The constructor has registered this pool already, so adding it by hand collides with its own
  // entry.
  PoolManager::AddPool(&pool);
  EXPECT_EQ(log.Count("[Pool] Adding a new pool failed. Name \"Screw\" already exists."), 1);
  PoolManager::DestroyPool(nullptr);
  EXPECT_EQ(log.Count("[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool instance is "
                      "provided."),
            1);
  EXPECT_EQ(PoolManager::GetPoolByName("Plank"), nullptr);
  EXPECT_EQ(log.Count("[Pool] Not found pool with name: 'Plank'"), 1);
  EXPECT_FALSE(PoolManager::PoolExists("Plank"));
  EXPECT_EQ(PoolManager::FormatName("Plank", 3), "Plank e3");
}

TEST_F(PoolTest, EmptyNameOrMissingTemplateFails) {
  engine::Prefab unnamed("");
  // The template's name is the fallback, and here that is empty too, which leaves nothing to
  // register under.
  Pool pool(&unnamed.Root());
  EXPECT_EQ(log.Count("[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the "
                      "'name' field is not empty before proceeding."),
            1);
  // A valid name is not enough: with no template there is nothing to copy, and the pool must stay
  // unregistered.
  Pool noTemplate(nullptr, "Ghost");
  EXPECT_TRUE(log.Contains("[Pool]: Pool initialization failed. The pool 'Ghost' has no template object."));
  EXPECT_FALSE(PoolManager::HasPool("Ghost"));
}

TEST_F(PoolTest, CreatePoolObjectsFillsUpWithInactiveCopies) {
  Pool pool(&screw.Root());
  pool.GetPooledObject();
  pool.GetPooledObject();
  // The number is the total wanted, not an addition: two copies exist, so three more are made,
  // "Screw e2" to "Screw e4".
  pool.CreatePoolObjects(5);
  ASSERT_EQ(pool.PooledObjects().size(), 5u);
  // Starts at 2 because the first two copies were handed out above and are active.
  for (size_t i = 2; i < 5; ++i) EXPECT_FALSE(pool.PooledObjects()[i]->ActiveSelf());
  EXPECT_EQ(pool.PooledObjects()[4]->Name(), "Screw e4");
  // The pool already holds five, so a smaller total neither adds nor removes copies.
  pool.CreatePoolObjects(3);
  EXPECT_EQ(pool.PooledObjects().size(), 5u);
}

TEST_F(PoolTest, CappedPoolGivesNothingWhenFull) {
  PoolSettings settings;
  settings.templateObject = &screw.Root();
  settings.capSize = true;
  // With the cap on, the third request answers null instead of making a copy; once a copy is
  // inactive, it can be handed out again.
  settings.maxSize = 2;
  Pool pool(settings);
  pool.Init();
  EXPECT_NE(pool.GetPooledObject(), nullptr);
  EXPECT_NE(pool.GetPooledObject(), nullptr);
  EXPECT_EQ(pool.GetPooledObject(), nullptr);
  pool.PooledObjects()[0]->SetActive(false);
  EXPECT_EQ(pool.GetPooledObject(), pool.PooledObjects()[0].Get());
}

TEST_F(PoolTest, ReturnEverythingMovesCopiesToTheirContainerAndDeactivates) {
  engine::GameObject* board = engine::GameObject::Create("Board");
  Pool loose(&screw.Root());
  // The transform becomes this pool's container: new copies start under it and return to it.
  Pool held(&hole.Root(), &board->GetTransform());
  engine::GameObject* looseCopy = loose.GetPooledObject();
  engine::GameObject* heldCopy = held.GetPooledObject();
  EXPECT_EQ(heldCopy->GetTransform().Parent(), &board->GetTransform());
  // Moves both copies away from where their pools keep them, so the checks below show that the
  // return puts them back.
  looseCopy->GetTransform().SetParent(&board->GetTransform());
  heldCopy->GetTransform().SetParent(nullptr);

  // Returns the copies of all registered pools in one call, whether they are active or not.
  PoolManager::ReturnToPool();
  EXPECT_EQ(looseCopy->GetTransform().Parent(), nullptr);  // no container: the scene root
  EXPECT_FALSE(looseCopy->ActiveSelf());
  EXPECT_EQ(heldCopy->GetTransform().Parent(), &board->GetTransform());
  EXPECT_FALSE(heldCopy->ActiveSelf());
}

TEST_F(PoolTest, CopyDestroyedFromOutsideIsReportedOnEveryScanAndNeverHandedOut) {
  Pool pool(&screw.Root());
  engine::GameObject* doomed = pool.GetPooledObject();
  engine::GameObject::Destroy(doomed);
  Frames(1);
  engine::GameObject* fresh = pool.GetPooledObject();
  // The destroyed copy keeps its place in the list, so the new one is number 1 although it is the
  // only one alive.
  EXPECT_EQ(fresh->Name(), "Screw e1");
  fresh->SetActive(false);
  EXPECT_EQ(pool.GetPooledObject(), fresh);
  // Two requests were made after the destruction, and each scan passed the dead entry once.
  EXPECT_EQ(log.Count(DestroyedMessage("Screw")), 2);
  EXPECT_EQ(pool.PooledObjects().size(), 2u);
}

TEST_F(PoolTest, ClearDestroysCopiesAndDestroyPoolUnregisters) {
  Pool pool(&screw.Root());
  // A weak handle can still be asked about the object after its destruction, where a plain pointer
  // would dangle.
  engine::Weak<engine::GameObject> copy = pool.GetPooledObject();
  pool.Clear();
  Frames(1);
  EXPECT_TRUE(copy.IsDestroyed());
  EXPECT_TRUE(PoolManager::HasPool("Screw"));
  // Clearing empties the list but keeps the pool registered and usable, so the numbering starts
  // again at 0.
  EXPECT_EQ(pool.GetPooledObject()->Name(), "Screw e0");

  PoolManager::DestroyPool(&pool);
  EXPECT_FALSE(PoolManager::HasPool("Screw"));
  EXPECT_TRUE(PoolManager::Pools().empty());
}

TEST_F(PoolTest, PoolGoingOutOfScopeLeavesTheRegistry) {
  { Pool pool(&screw.Root()); }
  EXPECT_FALSE(PoolManager::HasPool("Screw"));
  // The name is free only because the first pool unregistered itself on destruction; otherwise
  // this one would fail as a duplicate.
  Pool again(&screw.Root());
  EXPECT_TRUE(again.IsInited());
}

TEST_F(PoolTest, SceneHolderInitialisesDeclaredPoolsAndDestroysThemWithItself) {
  engine::GameObject* holderObject = engine::GameObject::Create("Pools");
  // No name is set, so this pool registers under the template's name, "Screw"; the other one uses
  // its own.
  PoolSettings screws;
  screws.templateObject = &screw.Root();
  PoolSettings holes;
  holes.templateObject = &hole.Root();
  holes.name = "Holes";
  // The pools are registered as soon as the component is added, without a frame passing.
  holderObject->AddComponent<PoolSceneHolder>(std::vector<PoolSettings>{screws, holes});
  EXPECT_TRUE(PoolManager::HasPool("Screw"));
  engine::Weak<engine::GameObject> copy = PoolManager::GetPoolByName("Holes")->GetPooledObject();
  EXPECT_EQ(copy->Name(), "Holes e0");
  // Takes the declared pools with it, and the copies they handed out as well.
  engine::GameObject::Destroy(holderObject);
  Frames(1);
  EXPECT_FALSE(PoolManager::HasPool("Screw"));
  EXPECT_FALSE(PoolManager::HasPool("Holes"));
  EXPECT_TRUE(copy.IsDestroyed());
}

TEST_F(PoolTest, GetPoolByTemplateMakesOnePoolPerTemplateName) {
  IPool* first = PoolExtensions::GetPool(screw.Root());
  // The first call made a pool under the template's name; this one must find it, since a second
  // pool of that name would be refused.
  IPool* second = PoolExtensions::GetPool(screw.Root());
  EXPECT_EQ(first, second);
  // Both helpers return the object they were given, so calls can be nested and `copy` is the
  // pooled object itself.
  engine::GameObject& copy = PoolExtensions::SetScale(
      PoolExtensions::SetPosition(*first->GetPooledObject(), {1, 2, 3}), {2, 2, 2});
  EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(copy.GetTransform().LocalScale(), glm::vec3(2, 2, 2));
}

}  // namespace
}  // namespace pool_tests
