/*
 * Runs a task's start and its single completion, turning an exception thrown by the start into a
 * Failed result.
 */
#include "core/init/LoadingTask.h"

#include <exception>

#include "engine/log/Log.h"

namespace Brakmor {

void LoadingTask::Activate() {
  isActive = true;
  try {
    OnTaskActivated();
  } catch (const std::exception& e) {
    engine::Log::Error(engine::Format("[Loading]: Loading task failed to start: {0}", e.what()));
    // If the task completed itself before throwing, this does nothing and the earlier status
    // stands.
    CompleteTask(CompleteStatus::Failed);
  } catch (...) {
    engine::Log::Error("[Loading]: Loading task failed to start.");
    CompleteTask(CompleteStatus::Failed);
  }
}

void LoadingTask::CompleteTask(CompleteStatus value) {
  if (isFinished) return;
  status = value;
  // Set before the event is raised, so a listener that calls CompleteTask again returns at the
  // check above.
  isFinished = true;
  onTaskCompleted.Invoke(value);
}

}  // namespace Brakmor
