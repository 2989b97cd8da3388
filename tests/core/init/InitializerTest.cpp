// The start-up object: modules run once per run, in list order, before the
// game scene exists; a later start-up object stays inert.
#include <gtest/gtest.h>

#include "core/init/ISystemMessageDisplay.h"
#include "engine/log/LogCapture.h"
#include "engine/loop/Engine.h"
#include "tests/core/init/StartupFixture.h"

namespace startup_test {
namespace {

using Brakmor::Initializer;

// Checks the start-up object through modules that leave a trace: one writes its name and the save
// state into a list, another counts its runs. Two tests boot the engine and let the start-up run
// its module list; the third calls a module's CreateComponent by hand on a bare object. The
// results of a start-up are read from static accessors of Initializer, which must keep pointing to
// the first object while later scenes come and go.
class InitializerTest : public StartupTest {};

TEST_F(InitializerTest, ModulesRunInListOrderWhenTheStartupObjectIsCreatedSkippingEmptyEntries) {
  std::vector<std::string> seen;
  struct Recording final : Brakmor::InitModule {
    Recording(std::vector<std::string>& seen, std::string name) : seen(seen), name(std::move(name)) {}
    std::string_view ModuleName() const override { return name; }
    // The method is const, so what it saw goes out through the reference. The entry holds the save
    // state at the moment of the call, which shows whether the save module ran earlier.
    void CreateComponent(engine::GameObject& object) const override {
      seen.push_back(name + (Brakmor::SaveController::IsSaveLoaded() ? " after save" : " before save") + " on " +
                     object.Name());
    }
    std::vector<std::string>& seen;
    std::string name;
  };
  auto settings = std::make_shared<Brakmor::ProjectInitSettings>();
  settings->Add(std::make_unique<Recording>(seen, "first"));
  settings->Add(std::make_unique<Brakmor::SaveInitModule>());
  settings->Add(nullptr);
  settings->Add(std::make_unique<Brakmor::TweenInitModule>());
  settings->Add(std::make_unique<Recording>(seen, "last"));
  Boot(settings);
  engine->Frame(DT);
  // The whole list is compared, so a module that ran twice would show as an extra entry. "first"
  // stands ahead of the save module and "last" behind it, hence the two save states.
  EXPECT_EQ(seen, (std::vector<std::string>{"first before save on Initializer", "last after save on Initializer"}));
  EXPECT_TRUE(Initializer::IsInititalized());
  EXPECT_TRUE(Initializer::IsStartInitialized()) << "the first frame started the loading";
  EXPECT_TRUE(Initializer::IsModuleInitialized<Brakmor::TweenInitModule>());
  EXPECT_FALSE(Initializer::IsModuleInitialized<Brakmor::InitializerInitModule>());
  ASSERT_NE(Initializer::InitializerGameObject(), nullptr);
  EXPECT_EQ(Initializer::InitializerGameObject()->GetScene(), &engine->PersistentScene());
  EXPECT_EQ(Initializer::InitializerTransform(), &Initializer::InitializerGameObject()->GetTransform());
  // Boot got a copy of the shared pointer, so this compares addresses: the start-up refers to the
  // list it was given, not to a duplicate.
  EXPECT_EQ(Initializer::InitSettings(), settings.get());
}

TEST_F(InitializerTest, AStartupObjectMadeLaterDoesNothingAndLeavesTheRunningStartupAlone) {
  int runs = 0;
  auto settings = CoreSettings(false);
  settings->Add(std::make_unique<CountingModule>(runs));
  Boot(settings);
  // Loading ends at about 2.1 s and the fade takes 0.6 s more, so by 3.0 s the first screen is
  // gone and one found later would be new.
  StepUntil(3.0f);
  ASSERT_EQ(probe.buildCount, 1);
  ASSERT_EQ(engine->PersistentScene().FindRoot("Loading Graphics"), nullptr) << "the first loading has ended";
  engine::GameObject* first = Initializer::InitializerGameObject();

  // Back to the start-up scene, on to the game scene, and back again: the
  // start-up object of the scene is made and destroyed each time.
  for (int buildIndex : {0, 1, 0}) {
    SCOPED_TRACE(buildIndex);
    engine->LoadScene(buildIndex);
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Initializer::InitializerGameObject(), first);
    EXPECT_TRUE(Initializer::IsInititalized());
    EXPECT_EQ(engine->PersistentScene().FindRoot("Loading Graphics"), nullptr) << "no second loading screen";
  }
  // The first build came from the start-up's own loading, the second from index 1 in the loop; the
  // two returns to index 0 added none.
  EXPECT_EQ(probe.buildCount, 2) << "only the explicit load built the game scene again";
  // The loop ends in the start-up scene, so the active scene holds that scene's own object, while
  // the registered one lives in the persistent scene.
  engine::GameObject* inert = engine->ActiveScene().FindRoot(Brakmor::StartupScene::INITIALIZER_NAME);
  ASSERT_NE(inert, nullptr);
  EXPECT_FALSE(inert->GetComponent<Initializer>()->IsRegistered());
}

// Stands in for the system-message display of the screens.
class FakeSystemMessage final : public engine::Cloneable<FakeSystemMessage>, public Brakmor::ISystemMessageDisplay {};

TEST_F(InitializerTest, InitializerSettingsCopyTheSystemMessageTemplateUnderTheStartupObject) {
  engine::Prefab withDisplay("[SYSTEM MESSAGE]");
  withDisplay.Root().AddComponent<FakeSystemMessage>();
  engine::Prefab withoutDisplay("Plain");

  struct Case {
    const engine::GameObject* linked;
    const char* logged;
    bool copied;
  };
  const Case cases[] = {
      {&withDisplay.Root(), nullptr, true},
      {&withoutDisplay.Root(),
       "[Initializer]: The linked system messages template doesn't have the SystemMessage component.", false},
      {nullptr, "[Initializer]: No system messages template is linked. This may affect the player's experience.",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged ? c.logged : "with display");
    // Clears the manual control flag set by the previous case, so the check below cannot pass on a
    // leftover.
    Brakmor::GameLoading::Reset();
    engine::LogCapture log;
    Brakmor::InitializerInitModule module;
    module.manualControlMode = true;
    module.systemMessagesTemplate = c.linked;
    engine::GameObject& startup = *engine::GameObject::Create("Initializer");
    module.CreateComponent(startup);
    EXPECT_TRUE(Brakmor::GameLoading::ManualControlMode());
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
    ASSERT_EQ(startup.GetTransform().ChildCount(), c.copied ? 1u : 0u);
    if (c.copied) {
      engine::GameObject& copy = startup.GetTransform().GetChild(0).GetGameObject();
      EXPECT_EQ(copy.Name(), "[SYSTEM MESSAGE]");
      EXPECT_NE(copy.GetComponent<FakeSystemMessage>(), nullptr);
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

}  // namespace
}  // namespace startup_test
