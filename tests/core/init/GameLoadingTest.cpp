// The loading phase from the start-up scene to the game scene: the minimum
// time, the wait for the game scene, the tasks and the loading screen.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/LogCapture.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Label.h"
#include "tests/core/init/StartupFixture.h"

namespace startup_test {
namespace {

using Brakmor::GameLoading;
using Brakmor::LoadingGraphics;
using Brakmor::LoadingTask;

// Runs the engine in frames of 0.05 s and checks when the loading phase ends and what is on screen
// meanwhile. A timing test calls Boot, takes one frame, subscribes with WatchFinish and moves real
// time on with StepUntil, which also lets the held game scene go at its load time. The fixture's
// probe decides when the game scene reports itself ready. Tests about tasks use scripted tasks and
// count single frames instead. The screen is looked up in the persistent scene, with null meaning
// it is gone.
LoadingGraphics* Screen(engine::Engine& engine) {
  engine::GameObject* root = engine.PersistentScene().FindRoot("Loading Graphics");
  return root ? root->GetComponent<LoadingGraphics>() : nullptr;
}

class GameLoadingTest : public StartupTest {
 protected:
  // After the first frame: the start-up clears the loading state (and its
  // subscribers) when it registers.
  void WatchFinish() {
    // Set back here because one test boots several engines in the same fixture object, and the
    // count of the previous round would carry over.
    finishedCount = 0;
    finishedAt = -1.0f;
    GameLoading::OnLoadingFinished().Add([this] {
      ++finishedCount;
      finishedAt = engine::Time::RealtimeSinceStartup();
    });
  }

  int finishedCount = 0;
  float finishedAt = -1.0f;
};

TEST_F(GameLoadingTest, TheScreenStaysTwoSecondsAndUntilTheGameSceneIsReadyThenFadesInUnscaledTime) {
  // Save first, manual control on, as the shipped module list has them.
  Boot(CoreSettings(true));
  Step();
  WatchFinish();
  // Taken after the first frame, in which the loading routine started, so the two-second minimum
  // is measured from here: about 0.05 s, which puts the earliest finish near 2.05 s.
  const float routineStart = engine::Time::RealtimeSinceStartup();
  LoadingGraphics* screen = Screen(*engine);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->loadingText.Get()->Text(), "Loading..");

  StepUntil(0.5f);
  EXPECT_EQ(probe.buildCount, 1) << "the game scene activates as soon as it is prepared";
  EXPECT_GE(probe.builtAt, 0.3f);
  EXPECT_TRUE(probe.saveLoadedAtBuild);
  EXPECT_GE(probe.markedAt, 0.0f) << "the game scene marked itself ready on its first frame";
  EXPECT_EQ(engine->ActiveScene().Name(), "Game");

  // Game time stops; the loading screen goes on in real time.
  engine::Time::SetTimeScale(0.0f);
  // StepUntil measures real time, so it still comes to an end with the time scale at zero. It
  // stops within about half a frame of its target, here 2.0 s, one frame short of the minimum.
  StepUntil(routineStart + 1.95f);
  EXPECT_EQ(finishedCount, 0);
  // The kept pointer is compared with a new lookup before it is used again; a mismatch ends the
  // test rather than reading a destroyed screen.
  ASSERT_EQ(Screen(*engine), screen);
  EXPECT_FALSE(screen->IsFading());

  StepUntil(routineStart + 2.2f);
  ASSERT_EQ(finishedCount, 1);
  EXPECT_GE(finishedAt, routineStart + 2.0f);
  EXPECT_LE(finishedAt, routineStart + 2.0f + 3 * DT) << "\"Done\" costs one frame after the minimum time";
  EXPECT_EQ(screen->loadingText.Get()->Text(), "Done");
  EXPECT_TRUE(screen->IsFading());

  StepUntil(finishedAt + 0.3f);
  ASSERT_EQ(Screen(*engine), screen);
  // The fade takes 0.6 s, so 0.3 s into it both alphas should be near one half. The tolerance of
  // 0.1 is worth 0.06 s of an even fade, a little over one frame.
  EXPECT_NEAR(screen->backgroundImage.Get()->color.a, 0.5f, 0.1f);
  EXPECT_NEAR(screen->loadingText.Get()->color.a, 0.5f, 0.1f);
  StepUntil(finishedAt + 0.6f + 2 * DT);
  EXPECT_EQ(Screen(*engine), nullptr) << "destroyed once the fade has ended";
  EXPECT_EQ(finishedCount, 1);
}

TEST_F(GameLoadingTest, InManualControlTheScreenWaitsForTheGameSceneAndWarnsAfterTenSeconds) {
  struct Case {
    bool marksReady;
    float readyDue;
  };
  for (const Case c : {Case{true, 3.0f}, Case{false, 0.0f}}) {
    SCOPED_TRACE(c.marksReady ? "ready at 3 s" : "never ready");
    // The framework has already run SetUp once, so each round first takes that engine down and
    // builds a new one. The last round's SetUp is matched by the framework's own TearDown. The
    // probe is filled in afterwards because SetUp resets it.
    TearDown();
    SetUp();
    engine::LogCapture log;
    probe.marksReady = c.marksReady;
    probe.readyDue = c.readyDue;
    Boot(CoreSettings(true));
    Step();
    WatchFinish();
    StepUntil(2.9f);
    EXPECT_EQ(finishedCount, 0);
    StepUntil(11.9f);
    EXPECT_EQ(finishedCount, c.marksReady ? 1 : 0);
    const char* warning =
        "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.";
    EXPECT_EQ(log.Count(warning), 0);
    // The warning is due 10 s after the minimum time ended (about 2.05 s).
    StepUntil(12.3f);
    EXPECT_EQ(log.Count(warning), c.marksReady ? 0 : 1);
    // The two sides must differ: with the ready mark given the screen has to be gone, without it
    // the screen has to be there still, even after the warning.
    EXPECT_NE(Screen(*engine) == nullptr, !c.marksReady);
  }
}

TEST_F(GameLoadingTest, WithoutManualControlTheScreenHidesAfterTheMinimumTimeAlone) {
  probe.marksReady = false;
  Boot(CoreSettings(false));
  Step();
  WatchFinish();
  StepUntil(2.0f);
  EXPECT_EQ(finishedCount, 0);
  StepUntil(2.25f);
  EXPECT_EQ(finishedCount, 1);
}

TEST_F(GameLoadingTest, WithoutAGameSceneInTheBuildTheMissingSceneIsLoggedAndLoadingStillEnds) {
  engine::LogCapture log;
  Boot(CoreSettings(false), false);
  Step();
  WatchFinish();
  EXPECT_TRUE(log.Contains("[Loading]: First scene is missing!"));
  StepUntil(2.25f);
  EXPECT_EQ(finishedCount, 1);
  EXPECT_EQ(engine->ActiveScene().Name(), Brakmor::StartupScene::NAME);
}

// A task whose end the test decides; it notes the frame it was activated in.
class ScriptedTask final : public LoadingTask {
 public:
  enum class OnActivation { Wait, Finish, Throw };
  explicit ScriptedTask(OnActivation behaviour) : behaviour(behaviour) {}
  int activatedFrame = -1;

 protected:
  void OnTaskActivated() override {
    activatedFrame = engine::Time::FrameCount();
    if (behaviour == OnActivation::Finish) CompleteTask(CompleteStatus::Completed);
    if (behaviour == OnActivation::Throw) throw std::runtime_error("consent service unreachable");
  }

 private:
  OnActivation behaviour;
};

// Finishes a task from its Update in a chosen frame, as a task's own
// component or callback would.
class FinishInFrame final : public engine::Component {
 public:
  // Holds a plain reference, so the task has to outlive this component. Update compares for
  // equality, so the component must be running before the chosen frame comes.
  FinishInFrame(LoadingTask& task, int frame) : task(task), frame(frame) {}

 protected:
  void Update() override {
    if (engine::Time::FrameCount() == frame) task.CompleteTask(LoadingTask::CompleteStatus::Completed);
  }

 private:
  LoadingTask& task;
  int frame;
};

TEST_F(GameLoadingTest, TasksRunOneAfterAnotherEachStartingTheFrameAfterTheOneBeforeFinished) {
  using A = ScriptedTask::OnActivation;
  auto instant = std::make_shared<ScriptedTask>(A::Finish);
  auto waiting = std::make_shared<ScriptedTask>(A::Wait);
  auto throwing = std::make_shared<ScriptedTask>(A::Throw);
  auto last = std::make_shared<ScriptedTask>(A::Finish);
  std::vector<LoadingTask::CompleteStatus> reported;
  throwing->OnTaskCompleted().Add([&](LoadingTask::CompleteStatus s) { reported.push_back(s); });

  // The tasks are registered while the modules run, as the ads module does.
  struct AddTasks final : Brakmor::InitModule {
    std::vector<std::shared_ptr<LoadingTask>> tasks;
    std::string_view ModuleName() const override { return "Tasks"; }
    void CreateComponent(engine::GameObject&) const override {
      for (const auto& t : tasks) GameLoading::AddTask(t);
    }
  };
  auto settings = CoreSettings(false);
  auto adder = std::make_unique<AddTasks>();
  adder->tasks = {instant, waiting, throwing, last};
  settings->Add(std::move(adder));
  engine::LogCapture log;
  Boot(settings);

  // Frames are run directly rather than through Step, which would reach the 0.3 s load time while
  // tasks are still running and then wait up to five seconds for a load operation that does not
  // exist yet.
  engine->Frame(DT);  // frame 1: the routine starts and activates the first task
  const int start = engine::Time::FrameCount();
  EXPECT_EQ(instant->activatedFrame, start);
  EXPECT_EQ(waiting->activatedFrame, -1) << "even a task that finishes at once costs a frame";
  engine->Frame(DT);
  EXPECT_EQ(waiting->activatedFrame, start + 1);

  // With start = 1 the waiting task ends in frame 6, the throwing one starts in 7, the last in 8,
  // and the scene load has begun by the end of 9.
  const int finishFrame = start + 5;
  engine::GameObject::Create("Task Driver")->AddComponent<FinishInFrame>(*waiting, finishFrame);
  while (engine::Time::FrameCount() < finishFrame) engine->Frame(DT);
  EXPECT_TRUE(waiting->IsFinished());
  EXPECT_EQ(throwing->activatedFrame, -1);
  engine->Frame(DT);
  EXPECT_EQ(throwing->activatedFrame, finishFrame + 1);
  EXPECT_TRUE(throwing->IsFinished());
  EXPECT_EQ(throwing->Status(), LoadingTask::CompleteStatus::Failed);
  EXPECT_EQ(reported, std::vector{LoadingTask::CompleteStatus::Failed});
  EXPECT_TRUE(log.ContainsFragment("consent service unreachable"));
  engine->Frame(DT);
  EXPECT_EQ(last->activatedFrame, finishFrame + 2) << "loading goes on after a failed task";
  EXPECT_EQ(GameLoading::LoadingOperation(), nullptr) << "the scene loads only after the last task";
  engine->Frame(DT);
  EXPECT_NE(GameLoading::LoadingOperation(), nullptr);
}

TEST(LoadingTaskTest, OnlyTheFirstCompletionCounts) {
  class Plain final : public LoadingTask {
    void OnTaskActivated() override {}
  } task;
  int raised = 0;
  task.OnTaskCompleted().Add([&](LoadingTask::CompleteStatus) { ++raised; });
  EXPECT_FALSE(task.IsActive());
  task.Activate();
  EXPECT_TRUE(task.IsActive());
  EXPECT_FALSE(task.IsFinished());
  // Skipped comes first and sticks; the later Completed changes neither the status nor the number
  // of events.
  task.CompleteTask(LoadingTask::CompleteStatus::Skipped);
  task.CompleteTask(LoadingTask::CompleteStatus::Completed);
  EXPECT_EQ(task.Status(), LoadingTask::CompleteStatus::Skipped);
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace startup_test
