/*
 * Hands out slot and generation pairs from one process-wide table. Releasing a slot raises its
 * generation and queues it for reuse, so ids given to its earlier owner stop matching.
 */
#include "engine/objects/ObjectId.h"

#include <vector>

namespace engine {
namespace {

struct Table {
  // Slot 0 is taken from the start, so the first id is index 1, generation 1.
  std::vector<std::uint32_t> generations{0};
  std::vector<std::uint32_t> freeSlots;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

ObjectId Lifetimes::Acquire() {
  Table& t = table();
  if (!t.freeSlots.empty()) {
    const std::uint32_t index = t.freeSlots.back();
    t.freeSlots.pop_back();
    return {index, t.generations[index]};
  }
  t.generations.push_back(1);
  return {static_cast<std::uint32_t>(t.generations.size() - 1), 1};
}

void Lifetimes::Release(ObjectId id) {
  Table& t = table();
  if (!IsAlive(id)) return;
  ++t.generations[id.index];
  t.freeSlots.push_back(id.index);
}

bool Lifetimes::IsAlive(ObjectId id) {
  const Table& t = table();
  return id.index != 0 && id.index < t.generations.size() && t.generations[id.index] == id.generation;
}

}  // namespace engine
