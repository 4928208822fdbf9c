#include "solver/promise.h"

#include "engine/move_rules.h"

namespace tarnwick::solver {

int32_t Promise(const GameState& game) {
  const int count = game.objectCount < kMaxObjects ? game.objectCount : kMaxObjects;
  int home = 0;
  int free = 0;
  int faceDown = 0;
  int buried = 0;
  int foundations[kMaxObjects];
  int foundationCount = 0;
  for (int slot = 0; slot < count; ++slot) {
    const BoardObject& object = game.objects[slot];
    if (object.type == ObjectType::kFoundation) {
      home += CountCards(object);
      if (!object.isDisabled) foundations[foundationCount++] = slot;
    }
  }
  for (int slot = 0; slot < count; ++slot) {
    const BoardObject& object = game.objects[slot];
    if (object.type == ObjectType::kFoundation || object.type == ObjectType::kStock) continue;
    const int n = CountCards(object);
    if (n == 0) {
      if (object.type == ObjectType::kCell || object.type == ObjectType::kTableau) ++free;
      continue;
    }
    for (int k = 0; k < n; ++k) {
      const Card& card = object.cards[k];
      if (!card.IsFaceUp()) ++faceDown;
      for (int f = 0; f < foundationCount; ++f) {
        if (CanPutOnFoundation(game.objects[foundations[f]], &card, 1)) {
          buried += n - 1 - k;
          break;
        }
      }
    }
  }
  return 10 * home + 4 * free - 3 * faceDown - buried;
}

}  // namespace tarnwick::solver
