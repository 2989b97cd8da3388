#pragma once
// A step the loading screen runs before the game scene loads (the
// advertising consent step is one). The loading routine activates tasks one
// after another; a task reports the end of its work with CompleteTask, on
// any later frame or inside OnTaskActivated.
#include "engine/events/Event.h"

namespace Brakmor {

class LoadingTask {
 public:
  enum class CompleteStatus { Skipped = 0, Completed = 1, Failed = 2 };

  virtual ~LoadingTask() = default;

  bool IsActive() const { return isActive; }
  bool IsFinished() const { return isFinished; }
  CompleteStatus Status() const { return status; }
  engine::Event<CompleteStatus>& OnTaskCompleted() { return onTaskCompleted; }

  // Marks the task active and starts its work. A task whose start throws is
  // completed as Failed, so the loading goes on without it.
  void Activate();
  // The first call records the status and raises OnTaskCompleted; later
  // calls do nothing.
  void CompleteTask(CompleteStatus status);

 protected:
  virtual void OnTaskActivated() = 0;

 private:
  bool isActive = false;
  bool isFinished = false;
  CompleteStatus status = CompleteStatus::Skipped;
  engine::Event<CompleteStatus> onTaskCompleted;
};

}  // namespace Brakmor
