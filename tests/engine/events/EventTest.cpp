/*
 * Checks the order and number of handler calls, above all when a handler changes or raises the
 * event during a raise. Handlers are lambdas that write to a local list or counter, which is
 * compared once Invoke returns. Add hands back a token that Remove takes to drop one handler,
 * while Clear empties the event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Event.h"

namespace {

TEST(EventTest, RaisesHandlersInOrderAndRemovesByToken) {
  engine::Event<int> event;
  std::vector<std::string> seen;
  event.Add([&](int v) { seen.push_back("a" + std::to_string(v)); });
  const engine::EventToken b = event.Add([&](int v) { seen.push_back("b" + std::to_string(v)); });
  event.Invoke(1);
  event.Remove(b);
  event.Invoke(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "a2"}));
  event.Clear();
  EXPECT_TRUE(event.Empty());
  event.Invoke(3);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(EventTest, HandlersChangingTheEventWhileItIsRaised) {
  engine::Event<> event;
  std::vector<std::string> seen;
  // Declared ahead of the first handler, which captures it by reference and so reads the token
  // that Add stores here before the raise.
  engine::EventToken later = 0;
  event.Add([&] {
    seen.push_back("first");
    event.Remove(later);                                 // removed before its turn: not called
    event.Add([&] { seen.push_back("added"); });         // added now: called from the next raise on
  });
  later = event.Add([&] { seen.push_back("later"); });
  event.Add([&] {
    seen.push_back("clears");
    event.Clear();
  });
  event.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "clears"}));
  EXPECT_TRUE(event.Empty());
}

TEST(EventTest, AHandlerAddedAndRemovedInOneRaiseNeverRuns) {
  engine::Event<> event;
  int added = 0;
  event.Add([&] {
    const engine::EventToken token = event.Add([&] { ++added; });
    event.Remove(token);
  });
  event.Invoke();
  EXPECT_EQ(event.Count(), 1u);
  EXPECT_EQ(added, 0);
  event.Clear();
  event.Add([&] { event.Add([&] { ++added; }); });
  event.Invoke();
  EXPECT_EQ(added, 0);
  EXPECT_EQ(event.Count(), 2u);
  event.Invoke();  // now the added one runs (and adds another)
  EXPECT_EQ(added, 1);
}

TEST(EventTest, ReentrantRaiseAndSelfRemoval) {
  engine::Event<> event;
  int depth = 0, calls = 0;
  engine::EventToken self = 0;
  self = event.Add([&] {
    ++calls;
    // Only the outer call sees depth 0, so calls stops at 2. The inner call removes the handler
    // while the outer one is still running, and the outer then removes the same token again, which
    // must do no harm.
    if (depth++ == 0) event.Invoke();  // raise again from inside
    event.Remove(self);
  });
  event.Invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(event.Empty());
}

TEST(EventTest, AFunctionConvertsToAnEventAndCopiesKeepHandlers) {
  int calls = 0;
  auto take = [](engine::Event<> callback) { callback.Invoke(); };
  take([&] { ++calls; });
  take({});  // an empty callback is fine
  engine::Event<> original([&] { ++calls; });
  engine::Event<> copy = original;
  copy.Invoke();
  original.Invoke();
  // One call through take, one through the copy and one through the original.
  EXPECT_EQ(calls, 3);
}

}  // namespace
