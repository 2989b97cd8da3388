#pragma once
// A multicast callback: any number of handlers, raised together in the order
// they were added. Handlers may add or remove handlers (or clear the event)
// while it is being raised: a handler removed during a raise is not called
// after its removal, and one added during a raise is first called by the next.
// An event without handlers holds no memory of its own.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Names one handler of one event, for removing it again.
using EventToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // An event holding one handler, so a plain function can be passed where an
  // event is expected (`LoadLevel(0, [] { ... })`).
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                              !std::is_same_v<std::decay_t<F>, Event>>>
  Event(F&& handler) {  // NOLINT(google-explicit-constructor)
    Add(std::forward<F>(handler));
  }

  Event(const Event& other) : entries(other.LiveEntries()), nextId(other.nextId) {}
  Event& operator=(const Event& other) {
    if (this != &other) Replace(other.LiveEntries(), other.nextId);
    return *this;
  }
  Event(Event&& other) noexcept : entries(other.LiveEntries()), nextId(other.nextId) { other.Clear(); }
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      Replace(other.LiveEntries(), other.nextId);
      other.Clear();
    }
    return *this;
  }

  EventToken Add(Handler handler) {
    if (!handler) return 0;
    const EventToken id = nextId++;
    // While raising, `entries` must not grow (the running handler lives in it).
    (raising > 0 ? added : entries).push_back({id, std::move(handler), true});
    return id;
  }

  void Remove(EventToken token) {
    for (std::vector<Entry>* list : {&entries, &added}) {
      for (Entry& e : *list) {
        if (e.id == token && e.alive) {
          e.alive = false;
          Compact();
          return;
        }
      }
    }
  }

  // Drops every handler.
  void Clear() {
    for (Entry& e : entries) e.alive = false;
    for (Entry& e : added) e.alive = false;
    Compact();
  }

  bool Empty() const { return LiveCount() == 0; }
  explicit operator bool() const { return !Empty(); }
  size_t Count() const { return LiveCount(); }

  void Invoke(Args... args) {
    ++raising;
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
      if (entries[i].alive) entries[i].handler(args...);
    }
    --raising;
    Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Entry {
    EventToken id;
    Handler handler;
    bool alive;
  };

  size_t LiveCount() const {
    size_t n = 0;
    for (const Entry& e : entries) n += e.alive ? 1 : 0;
    for (const Entry& e : added) n += e.alive ? 1 : 0;
    return n;
  }
  std::vector<Entry> LiveEntries() const {
    std::vector<Entry> live;
    for (const std::vector<Entry>* list : {&entries, &added}) {
      for (const Entry& e : *list) {
        if (e.alive) live.push_back(e);
      }
    }
    return live;
  }
  void Replace(std::vector<Entry> live, EventToken next) {
    if (raising > 0) {
      Clear();
      for (Entry& e : live) added.push_back(std::move(e));
    } else {
      entries = std::move(live);
      added.clear();
    }
    nextId = std::max(nextId, next);
  }
  // Dead entries are kept and additions held apart while raising, so that
  // the entries being walked stay where they are.
  void Compact() {
    if (raising > 0) return;
    std::erase_if(entries, [](const Entry& e) { return !e.alive; });
    for (Entry& e : added) {
      if (e.alive) entries.push_back(std::move(e));
    }
    added.clear();
  }

  std::vector<Entry> entries;
  std::vector<Entry> added;  // handlers added during a raise, joining after it
  EventToken nextId = 1;
  int raising = 0;
};

}  // namespace engine
