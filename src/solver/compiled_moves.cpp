// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/compiled_moves.h"

#include <algorithm>

namespace tarnwick::solver {
namespace {

constexpr int kSuitLength = 13;

uint8_t FaceUp(uint8_t card) { return card & static_cast<uint8_t>(~kFaceDown); }
bool IsFaceDown(uint8_t card) { return (card & kFaceDown) != 0; }

// Face-up cards above the last face-down card of a pile.
int OpenRun(const ModelState& state, int pile) {
  const uint8_t* cards = state.Cards(pile);
  int run = 0;
  for (int k = state.Length(pile) - 1; k >= 0 && !IsFaceDown(cards[k]); --k) ++run;
  return run;
}

// Court cards count by value: the model compiles no other rule for them.
bool PairHolds(FoundationPutRule rule, int sum, int a, int b) {
  if (rule == FoundationPutRule::kPairsSum) return RankOfId(a) + RankOfId(b) == sum;
  return rule == FoundationPutRule::kPairsSameRank && RankOfId(a) == RankOfId(b);
}

Action MoveAction(const RuleModel& model, int from, int count, int slot, int to) {
  const PileKind kind = model.piles[from].kind;
  Action action{Action::Kind::kMove, static_cast<int16_t>(from), 1, -1, static_cast<int16_t>(to)};
  if (kind == PileKind::kTableau) action.count = static_cast<int16_t>(count);
  if (kind == PileKind::kReserve) action.fromSlot = static_cast<int16_t>(slot);
  return action;
}

}  // namespace

CompiledMoves::CompiledMoves(const RuleModel& model) : model_(&model) {
  for (int pile = 0; pile < model.pileCount; ++pile) {
    const PileRules& rules = model.piles[pile];
    if (rules.kind == PileKind::kCell) cells_ |= PileBit(pile);
    if (rules.kind == PileKind::kTableau && rules.freeSpace) anyPiles_ |= PileBit(pile);
    if (rules.kind == PileKind::kTableau || rules.kind == PileKind::kReserve)
      turnable_ |= PileBit(pile);
  }
}

int CompiledMoves::FreeSpaceRunLimit(const ModelState& state, int target, int source) const {
  int cells = 0;
  int piles = 0;
  const PileMask skip = ~state.disabled() & ~(target >= 0 ? PileBit(target) : 0) &
                        ~(source >= 0 ? PileBit(source) : 0);
  for (PileMask m = (cells_ | anyPiles_) & skip; m != 0; m &= m - 1) {
    const int pile = __builtin_ctzll(m);
    if (!state.Empty(pile)) continue;
    if ((cells_ >> pile) & 1) {
      ++cells;
    } else {
      ++piles;
    }
  }
  int limit = cells + 1;
  for (int i = 0; i < piles && limit < kMaxCards; ++i) limit *= 2;
  return limit;
}

bool CompiledMoves::CanLift(const ModelState& state, int from, int count, int slot) const {
  if (state.Disabled(from) || state.Empty(from) || count < 1) return false;
  const PileRules& rules = model_->piles[from];
  const int n = state.Length(from);
  switch (rules.kind) {
    case PileKind::kWaste:
    case PileKind::kFoundation:
      return rules.gives && count == 1;
    case PileKind::kCell:
      return count == 1;
    case PileKind::kReserve:
      if (IsFaceDown(state.Top(from)) || slot < 0 || slot >= n) return false;
      return rules.givesAnyCard || slot == n - 1;
    case PileKind::kTableau: {
      if (IsFaceDown(state.Top(from)) || count > n) return false;
      if (count > 1 && !rules.runsReachable) return false;
      if (rules.maxMove != 0 && count > rules.maxMove) return false;
      if (rules.runLimit == RunLimit::kTopCardOrWholePile && count != 1 && count != n) return false;
      const uint8_t* cards = state.Cards(from);
      for (int k = n - count; k + 1 < n; ++k) {
        if (IsFaceDown(cards[k]) || !(rules.followsTake[IdOf(cards[k])] & Bit(IdOf(cards[k + 1]))))
          return false;
      }
      return count == 1 || rules.runLimit != RunLimit::kFreeSpace ||
             count <= FreeSpaceRunLimit(state, from, -1);
    }
    case PileKind::kStock:
      return false;
  }
  return false;
}

CompiledMoves::Put CompiledMoves::Accepts(const ModelState& state, int to, const uint8_t* group,
                                          int h, int from) const {
  if (to == from || state.Disabled(to)) return Put::kNo;
  const PileRules& rules = model_->piles[to];
  const int first = IdOf(group[0]);
  const bool fits = (rules.accepts[state.TopRow(to)] & Bit(first)) != 0;
  if (!fits && model_->pairPile < 0 && !rules.suite) return Put::kNo;
  const int n = state.Length(to);
  if (model_->pairPile >= 0 && h == 1 && n > 0 && !IsFaceDown(state.Top(to)) &&
      (rules.kind == PileKind::kTableau || rules.kind == PileKind::kReserve ||
       rules.kind == PileKind::kWaste || rules.kind == PileKind::kCell) &&
      !state.Disabled(model_->pairPile) &&
      state.Length(model_->pairPile) + 2 <= model_->pairPileMaxCards &&
      PairHolds(model_->pairRule, model_->pairSum, first, IdOf(state.Top(to))))
    return Put::kPair;
  switch (rules.kind) {
    case PileKind::kFoundation:
      if (n >= rules.maxCards) return Put::kNo;
      if (rules.suite) {
        if (n != 0 || h != kSuitLength || RankOfId(first) != kKing) return Put::kNo;
        for (int i = 1; i < h; ++i) {
          if (!(model_->packedNext[IdOf(group[i - 1])] & Bit(IdOf(group[i])))) return Put::kNo;
        }
        return Put::kBuild;
      }
      return h == 1 && fits ? Put::kBuild : Put::kNo;
    case PileKind::kTableau:
      if (!fits || (rules.cardsMax != 0 && n + h > rules.cardsMax)) return Put::kNo;
      if (n == 0 && rules.maxPutOnEmpty != -1 && h > rules.maxPutOnEmpty) return Put::kNo;
      if (h > 1 && rules.runLimit == RunLimit::kFreeSpace && h > FreeSpaceRunLimit(state, to, from))
        return Put::kNo;
      return Put::kBuild;
    case PileKind::kCell:
      return h == 1 && fits ? Put::kBuild : Put::kNo;
    case PileKind::kReserve:
      if (h != 1 || !fits || (rules.cardsMax != 0 && n >= rules.cardsMax)) return Put::kNo;
      return Put::kBuild;
    case PileKind::kStock:
    case PileKind::kWaste:
      return Put::kNo;
  }
  return Put::kNo;
}

void CompiledMoves::AutoFill(ModelState& state, int pile, PileMask* touched) const {
  if (!state.Empty(pile)) return;
  const PileRules& rules = model_->piles[pile];
  auto fillFrom = [&](int giver) {
    if (giver < 0 || state.Empty(giver)) return false;
    state.Push(pile, FaceUp(state.Pop(giver)));
    *touched |= PileBit(giver);
    return true;
  };
  if (rules.autoFillFrom != AutoFillFrom::kNone) {
    const bool stockFirst = rules.autoFillFrom == AutoFillFrom::kStockThenWaste;
    const int preferred = stockFirst ? model_->stock : model_->waste;
    const int fallback = stockFirst ? model_->waste : model_->stock;
    if (preferred >= 0 && !fillFrom(preferred)) fillFrom(fallback);
  }
  if (!state.Empty(pile)) return;
  for (uint8_t giver : rules.autoFillList) {
    if (giver < model_->pileCount && fillFrom(giver)) return;
  }
}

bool CompiledMoves::CollectSuits(ModelState& state, PileMask* touched) const {
  bool moved = false;
  int emptied[kModelMaxPiles];
  int emptiedCount = 0;
  for (PileMask m = model_->completedSuitFoundations; m != 0; m &= m - 1) {
    const int foundation = __builtin_ctzll(m);
    const PileRules& rules = model_->piles[foundation];
    if (state.Disabled(foundation) || !rules.suite || !state.Empty(foundation) ||
        rules.maxCards <= 0)
      continue;
    for (int pile = 0; pile < model_->pileCount; ++pile) {
      if (model_->piles[pile].kind != PileKind::kTableau) continue;
      const int n = state.Length(pile);
      if (n < kSuitLength) continue;
      const uint8_t* run = state.Cards(pile) + n - kSuitLength;
      bool packed = RankOfId(IdOf(run[0])) == kKing && !IsFaceDown(run[0]);
      for (int i = 1; packed && i < kSuitLength; ++i)
        packed = !IsFaceDown(run[i]) && (model_->packedNext[IdOf(run[i - 1])] & Bit(IdOf(run[i])));
      if (!packed) continue;
      uint8_t suit[kSuitLength];
      std::copy(run, run + kSuitLength, suit);
      for (int i = 0; i < kSuitLength; ++i) state.Pop(pile);
      for (uint8_t card : suit) state.Push(foundation, card);
      // The King is shown on top: the bottom card changes places with the top one.
      state.Set(foundation, 0, suit[kSuitLength - 1]);
      state.Set(foundation, kSuitLength - 1, suit[0]);
      *touched |= PileBit(pile) | PileBit(foundation);
      if (state.Empty(pile)) emptied[emptiedCount++] = pile;
      moved = true;
      break;
    }
  }
  // The piles a suit left empty are filled as a move's source is.
  for (int k = 0; k < emptiedCount; ++k) AutoFill(state, emptied[k], touched);
  return moved;
}

void CompiledMoves::Settle(ModelState& state, PileMask* touched) const {
  const PileMask before = state.disabled();
  for (const EventRule& event : model_->events) {
    bool holds = !event.never;
    for (PileMask m = event.objects; holds && m != 0; m &= m - 1)
      holds = state.Empty(__builtin_ctzll(m)) != event.ifCard;
    if (event.target >= 0) state.SetDisabled(event.target, !holds);
  }
  if (model_->hasCovering) {
    for (int pile = 0; pile < model_->pileCount; ++pile) {
      const PileRules& rules = model_->piles[pile];
      if (rules.coveredBy == 0) continue;
      bool covered = false;
      for (PileMask m = rules.coveredBy; !covered && m != 0; m &= m - 1)
        covered = !state.Empty(__builtin_ctzll(m));
      state.SetDisabled(pile, covered || (rules.eventTarget && state.Disabled(pile)));
      if (!covered && !state.Empty(pile)) {
        const int top = state.Length(pile) - 1;
        state.Set(pile, top, FaceUp(state.Cards(pile)[top]));
      }
    }
  }
  *touched |= before ^ state.disabled();
}

bool CompiledMoves::IsWon(const ModelState& state) const {
  int count = 0;
  if (model_->win == WinCondition::kLayoutCleared) {
    for (PileMask m = model_->layout; m != 0; m &= m - 1) count += state.Length(__builtin_ctzll(m));
    return count == 0;
  }
  for (PileMask m = model_->foundations; m != 0; m &= m - 1)
    count += state.Length(__builtin_ctzll(m));
  return count == model_->decks * kCardsPerDeck;
}

void CompiledMoves::TurnTops(ModelState& state, PileMask piles,
                             std::vector<Action>* actions) const {
  for (PileMask m = piles & turnable_ & ~state.disabled(); m != 0; m &= m - 1) {
    const int pile = __builtin_ctzll(m);
    if (state.Empty(pile) || !IsFaceDown(state.Top(pile))) continue;
    state.Set(pile, state.Length(pile) - 1, FaceUp(state.Top(pile)));
    if (actions != nullptr)
      actions->push_back(Action{Action::Kind::kTurn, static_cast<int16_t>(pile)});
  }
}

bool CompiledMoves::PlayCards(ModelState& state, int from, int count, int slot, int to, bool* won,
                              std::vector<Action>* actions) const {
  const PileRules& source = model_->piles[from];
  const int n = state.Length(from);
  if (!CanLift(state, from, count, slot)) return false;
  const uint8_t* group = source.kind == PileKind::kTableau   ? state.Cards(from) + n - count
                         : source.kind == PileKind::kReserve ? state.Cards(from) + slot
                                                             : state.Cards(from) + n - 1;
  const Put put = Accepts(state, to, group, count, from);
  if (put == Put::kNo) return false;
  if (actions != nullptr) actions->push_back(MoveAction(*model_, from, count, slot, to));
  uint8_t held[kPileCapacity];
  if (source.kind == PileKind::kReserve) {
    held[0] = state.TakeAt(from, slot);
  } else {
    for (int k = count - 1; k >= 0; --k) held[k] = state.Pop(from);
  }
  PileMask touched = PileBit(from) | PileBit(to);
  int pile = to;
  if (put == Put::kPair) {
    const uint8_t partner = state.Pop(to);
    pile = model_->pairPile;
    state.Push(pile, FaceUp(held[0]));
    state.Push(pile, partner);
  } else {
    for (int k = 0; k < count; ++k) state.Push(to, FaceUp(held[k]));
  }
  AutoFill(state, from, &touched);
  // The pile a pair's partner left is filled as the source is.
  if (put == Put::kPair) AutoFill(state, to, &touched);
  const bool collected = CollectSuits(state, &touched);
  Settle(state, &touched);
  const PileRules& landed = model_->piles[pile];
  if (landed.kind == PileKind::kFoundation || collected) {
    if (landed.suite) {
      // The first King from the bottom changes places with the top card.
      const uint8_t* cards = state.Cards(pile);
      const int length = state.Length(pile);
      for (int k = 0; k < length; ++k) {
        if (RankOfId(IdOf(cards[k])) != kKing) continue;
        const uint8_t king = cards[k];
        state.Set(pile, k, cards[length - 1]);
        state.Set(pile, length - 1, king);
        break;
      }
    }
    if (IsWon(state)) {
      *won = true;
      return true;
    }
  }
  TurnTops(state, touched, actions);
  return true;
}

bool CompiledMoves::Click(ModelState& state, bool* won, std::vector<Action>* actions) const {
  const int stock = model_->stock;
  if (stock < 0 || state.Disabled(stock)) return false;
  bool changed = false;
  bool collected = false;
  PileMask touched = PileBit(stock);
  const int waste = model_->waste;
  if (waste < 0) {
    if (state.Empty(stock)) return false;
    if (model_->putToEmpty == PutToEmpty::kNo) {
      for (uint8_t pile : model_->substitutes)
        if (state.Empty(pile)) return false;
    }
    for (uint8_t pile : model_->substitutes) {
      if (state.Empty(stock)) break;
      if (state.Empty(pile) && model_->putToEmpty == PutToEmpty::kSkip) continue;
      state.Push(pile, FaceUp(state.Pop(stock)));
      touched |= PileBit(pile);
      changed = true;
    }
    collected = CollectSuits(state, &touched);
  } else if (state.Empty(stock)) {
    const int32_t redials = state.redials();
    if (redials == 0) return false;
    if (redials != -1) state.SetRedials(redials - 1);
    changed = redials != -1 || !state.Empty(waste);
    while (!state.Empty(waste)) state.Push(stock, state.Pop(waste));
  } else {
    for (int dealt = 0; dealt < model_->dealCount && !state.Empty(stock); ++dealt) {
      state.Push(waste, FaceUp(state.Pop(stock)));
      changed = true;
    }
    touched |= PileBit(waste);
  }
  if (!changed) return false;
  if (actions != nullptr)
    actions->push_back(Action{Action::Kind::kStock, static_cast<int16_t>(stock)});
  if (collected && IsWon(state)) {
    *won = true;
    return true;
  }
  Settle(state, &touched);
  TurnTops(state, touched, actions);
  return true;
}

bool CompiledMoves::PlayRun(ModelState& state, const ModelMove& move, bool* won,
                            std::vector<Action>* actions) const {
  // Parking places: the empty cells and the empty piles that take any card, without the
  // source and the target, in slot order.
  int cells[kModelMaxPiles];
  int piles[kModelMaxPiles];
  int cellCount = 0;
  int pileCount = 0;
  const PileMask spare =
      (cells_ | anyPiles_) & ~state.disabled() & ~PileBit(move.from) & ~PileBit(move.to);
  for (PileMask m = spare; m != 0; m &= m - 1) {
    const int pile = __builtin_ctzll(m);
    if (!state.Empty(pile)) continue;
    if ((cells_ >> pile) & 1) {
      cells[cellCount++] = pile;
    } else if (pileCount < 7) {
      piles[pileCount++] = pile;
    }
  }
  int used = 0;
  while (move.count > (cellCount + 1) << used) {
    if (++used > pileCount) return false;
  }
  bool ok = true;
  auto one = [&](int from, int to) {
    ok = ok && !*won && PlayCards(state, from, 1, 0, to, won, actions);
  };
  // Carries k cards from `from` to `to`, parking in the cells and piles[0, pileUse).
  auto carry = [&](auto& self, int k, int from, int to, int pileUse) -> void {
    if (k <= cellCount + 1) {
      for (int i = 0; i + 1 < k; ++i) one(from, cells[i]);
      one(from, to);
      for (int i = k - 2; i >= 0; --i) one(cells[i], to);
      return;
    }
    const int park = piles[pileUse - 1];
    const int half = (cellCount + 1) << (pileUse - 1);
    self(self, half, from, park, pileUse - 1);
    self(self, k - half, from, to, pileUse - 1);
    self(self, half, park, to, pileUse - 1);
  };
  carry(carry, move.count, move.from, move.to, used);
  return ok;
}

bool CompiledMoves::Play(ModelState& state, const ModelMove& move, bool* won,
                         std::vector<Action>* actions) const {
  *won = false;
  switch (move.kind) {
    case ModelMove::Kind::kClick:
      return Click(state, won, actions);
    case ModelMove::Kind::kRun:
      return PlayRun(state, move, won, actions);
    case ModelMove::Kind::kCards:
      for (int k = 0; k < move.clicks; ++k)
        if (!Click(state, won, actions) || *won) return false;
      return PlayCards(state, move.from, move.count, move.slot, move.to, won, actions);
  }
  return false;
}

// ---- Generation --------------------------------------------------------------------

bool CompiledMoves::SafeHome(const ModelState& state, int from, ModelMove* move) const {
  const PileRules& source = model_->piles[from];
  if (source.kind == PileKind::kFoundation || source.kind == PileKind::kStock) return false;
  if (source.kind == PileKind::kWaste && model_->dealCount != 1 && state.redials() != 0)
    return false;
  const int n = state.Length(from);
  if (!CanLift(state, from, 1, n - 1)) return false;
  const uint8_t card = state.Top(from);
  const int id = IdOf(card);
  const CardMask inPlay = model_->removableFoundations ? ~CardMask{0} : ~state.home();
  if (model_->baseOf[id] & inPlay & ~Bit(id)) return false;
  int target = -1;
  for (PileMask m = model_->foundations; m != 0; m &= m - 1) {
    const int foundation = __builtin_ctzll(m);
    if (Accepts(state, foundation, &card, 1, from) != Put::kBuild) continue;
    if (target >= 0 &&
        (!state.Empty(target) || !state.Empty(foundation) ||
         model_->piles[target].symmetryClass != model_->piles[foundation].symmetryClass))
      return false;
    if (target < 0) target = foundation;
  }
  if (target < 0 || (model_->removableFoundations && !state.Empty(target))) return false;
  *move = ModelMove{ModelMove::Kind::kCards, static_cast<uint8_t>(from),
                    static_cast<uint8_t>(target), 1, static_cast<uint8_t>(n - 1)};
  return true;
}

bool CompiledMoves::Stranded(const ModelState& state) const {
  CardMask tops = 0;  // the foundations' tops and the cards in play
  CardMask wanted = 0;
  for (int pile = 0; pile < model_->pileCount; ++pile) {
    const int n = state.Length(pile);
    if ((model_->foundations >> pile) & 1) {
      if (n > 0) tops |= Bit(IdOf(state.Top(pile)));
      if (n == 0) wanted |= model_->piles[pile].accepts[kTopEmpty];
      continue;
    }
    for (int k = 0; k < n; ++k) tops |= Bit(IdOf(state.Cards(pile)[k]));
  }
  const PileMask layout = model_->layout | cells_;
  for (int pile = 0; pile < model_->pileCount; ++pile) {
    if (!((layout >> pile) & 1)) continue;
    // The cards under a card go home after it, where only top cards are given.
    const bool topOnly = !model_->piles[pile].givesAnyCard;
    CardMask under = 0;
    for (int k = 0; k < state.Length(pile); ++k) {
      const int id = IdOf(state.Cards(pile)[k]);
      // With two decks the other copy of the card may take it.
      const CardMask self = model_->decks == 1 ? Bit(id) : 0;
      if (!(wanted & Bit(id)) && !(model_->takenOn[id] & tops & ~self & ~under)) return true;
      if (topOnly && model_->decks == 1) under |= Bit(id);
    }
  }
  return false;
}

bool CompiledMoves::Unpairable(const ModelState& state) const {
  const int piles = model_->pileCount;
  // over[p]: the piles that keep p covered for as long as they hold cards.
  PileMask over[kModelMaxPiles];
  for (int pile = 0; pile < piles; ++pile) over[pile] = model_->piles[pile].coveredBy;
  for (bool grew = model_->hasCovering; grew;) {
    grew = false;
    for (int pile = 0; pile < piles; ++pile) {
      PileMask reach = over[pile];
      for (PileMask m = over[pile]; m != 0; m &= m - 1) {
        const int above = __builtin_ctzll(m);
        if (!state.Empty(above)) reach |= over[above];
      }
      grew |= reach != over[pile];
      over[pile] = reach;
    }
  }
  // By rank: the layout piles holding a card of it, and whether one lies elsewhere in play.
  PileMask holding[kKing + 1] = {};
  bool elsewhere[kKing + 1] = {};
  const PileMask layoutPiles = model_->layout | cells_;
  for (int pile = 0; pile < piles; ++pile) {
    if ((model_->foundations >> pile) & 1) continue;
    const bool layout = ((layoutPiles >> pile) & 1) != 0;
    for (int k = 0; k < state.Length(pile); ++k) {
      const int rank = RankOfId(IdOf(state.Cards(pile)[k]));
      if (layout) holding[rank] |= PileBit(pile);
      if (!layout) elsewhere[rank] = true;
    }
  }
  for (int pile = 0; pile < piles; ++pile) {
    if ((model_->foundations >> pile) & 1) continue;
    const bool layout = ((layoutPiles >> pile) & 1) != 0;
    for (int k = 0; k < state.Length(pile); ++k) {
      const int partner = model_->pairSum - RankOfId(IdOf(state.Cards(pile)[k]));
      if (partner < kAce || partner > kKing) continue;
      // A card of the stock or the waste pairs only with a card of the layout (where the
      // stock deals to a waste rather than to the layout), and must leave where every card
      // goes home to win.
      if (!layout && model_->waste >= 0 && model_->win == WinCondition::kAllOnFoundations &&
          holding[partner] == 0)
        return true;
      if (!layout || elsewhere[partner]) continue;
      PileMask apart = holding[partner] & ~PileBit(pile) & ~over[pile];
      for (PileMask m = apart; m != 0; m &= m - 1) {
        const int other = __builtin_ctzll(m);
        if (over[other] & PileBit(pile)) apart &= ~PileBit(other);
      }
      if (apart == 0) return true;
    }
  }
  return false;
}

bool CompiledMoves::LoneHome(const ModelState& state, int from, ModelMove* move) const {
  const PileKind kind = model_->piles[from].kind;
  if (kind != PileKind::kTableau && kind != PileKind::kReserve && kind != PileKind::kCell)
    return false;
  const int n = state.Length(from);
  if (!(model_->loneCards & Bit(IdOf(state.Top(from)))) || !CanLift(state, from, 1, n - 1))
    return false;
  const uint8_t card = state.Top(from);
  const int home = model_->pairPile;
  if (Accepts(state, home, &card, 1, from) != Put::kBuild) return false;
  *move = ModelMove{ModelMove::Kind::kCards, static_cast<uint8_t>(from), static_cast<uint8_t>(home),
                    1, static_cast<uint8_t>(n - 1)};
  return true;
}

int16_t CompiledMoves::Score(const ModelState& state, const ModelMove& move) const {
  if (move.kind == ModelMove::Kind::kClick) return -30;
  const PileRules& source = model_->piles[move.from];
  const PileRules& target = model_->piles[move.to];
  const int n = state.Length(move.from);
  int score = 0;
  if (target.kind == PileKind::kFoundation) score += 100;
  if (source.kind == PileKind::kFoundation) score -= 40;
  if (source.kind == PileKind::kTableau) {
    if (move.count == n) {
      score += state.Empty(move.to) ? -60 : 30;
    } else if (IsFaceDown(state.Cards(move.from)[n - move.count - 1])) {
      score += 50;
    }
  }
  if (source.kind == PileKind::kReserve) score += 15;
  if (source.kind == PileKind::kWaste) score += 10;
  if (target.kind == PileKind::kTableau) score += state.Empty(move.to) ? 2 : 20;
  if (target.kind == PileKind::kCell) score -= 10;
  if (move.kind == ModelMove::Kind::kRun) score += 5;
  return static_cast<int16_t>(score - 2 * move.clicks);
}

void CompiledMoves::AddTargets(const ModelState& state, int from, int count, int slot, int clicks,
                               std::vector<ModelMove>& out) const {
  const PileRules& source = model_->piles[from];
  const int n = state.Length(from);
  const uint8_t* group = source.kind == PileKind::kTableau   ? state.Cards(from) + n - count
                         : source.kind == PileKind::kReserve ? state.Cards(from) + slot
                                                             : state.Cards(from) + n - 1;
  AddTargetsOf(state, from, group, count, slot, clicks, out);
}

void CompiledMoves::AddTargetsOf(const ModelState& state, int from, const uint8_t* group, int count,
                                 int slot, int clicks, std::vector<ModelMove>& out) const {
  const PileRules& source = model_->piles[from];
  const int n = state.Length(from);
  for (int to = 0; to < model_->pileCount; ++to) {
    if (Accepts(state, to, group, count, from) == Put::kNo) continue;
    // A whole pile moved to an empty pile it is interchangeable with changes nothing.
    if (count == n && state.Empty(to) && slot == n - 1 &&
        model_->piles[to].symmetryClass == source.symmetryClass)
      continue;
    ModelMove move{ModelMove::Kind::kCards,    static_cast<uint8_t>(from),
                   static_cast<uint8_t>(to),   static_cast<uint8_t>(count),
                   static_cast<uint8_t>(slot), static_cast<uint8_t>(clicks)};
    move.score = Score(state, move);
    out.push_back(move);
  }
}

void CompiledMoves::AddStockMoves(ModelState& state, std::vector<ModelMove>& out) const {
  if (!model_->stockMacro) {
    // A click that would change nothing is no move.
    const size_t mark = state.Mark();
    bool won = false;
    const bool plays = Click(state, &won, nullptr);
    state.UndoTo(mark);
    if (!plays) return;
    out.push_back(ModelMove{ModelMove::Kind::kClick, static_cast<uint8_t>(model_->stock)});
    out.back().score = -30;
    return;
  }
  // Nothing watches the stock and the waste here, so their clicks are played on copies:
  // the rest of the position stays as it is.
  const int stock = model_->stock;
  const int waste = model_->waste;
  if (state.Disabled(stock) || state.Disabled(waste)) return;
  uint8_t stockCards[kPileCapacity];
  uint8_t wasteCards[kPileCapacity];
  int s = state.Length(stock);
  int w = state.Length(waste);
  std::copy(state.Cards(stock), state.Cards(stock) + s, stockCards);
  std::copy(state.Cards(waste), state.Cards(waste) + w, wasteCards);
  int32_t redials = state.redials();
  int seen[2 * kMaxCards + 2][2];
  int seenCount = 0;
  seen[seenCount][0] = s;
  seen[seenCount++][1] = w;
  for (int clicks = 1; clicks <= 2 * kMaxCards; ++clicks) {
    if (s == 0) {
      if (redials == 0 || (redials == -1 && w == 0)) break;
      if (redials != -1) --redials;
      while (w > 0) stockCards[s++] = wasteCards[--w];
    } else {
      if (model_->dealCount <= 0) break;
      for (int dealt = 0; dealt < model_->dealCount && s > 0; ++dealt)
        wasteCards[w++] = FaceUp(stockCards[--s]);
    }
    bool repeats = false;
    for (int k = 0; k < seenCount && !repeats; ++k) repeats = seen[k][0] == s && seen[k][1] == w;
    if (repeats) break;
    seen[seenCount][0] = s;
    seen[seenCount++][1] = w;
    if (w > 0) AddTargetsOf(state, waste, wasteCards + w - 1, 1, w - 1, clicks, out);
  }
}

void CompiledMoves::AddRuns(ModelState& state, int from, std::vector<ModelMove>& out) const {
  const int run = OpenRun(state, from);
  if (run < 2) return;
  const int n = state.Length(from);
  const uint8_t* cards = state.Cards(from);
  for (int to = 0; to < model_->pileCount; ++to) {
    if (to == from || model_->piles[to].kind != PileKind::kTableau) continue;
    const int room = std::min(run, FreeSpaceRunLimit(state, to, from));
    // Every card of the run must go on the one below it in the target.
    const PileRules& target = model_->piles[to];
    int chain = 1;
    while (chain < room &&
           (target.accepts[IdOf(cards[n - chain - 1])] & Bit(IdOf(cards[n - chain]))))
      ++chain;
    for (int k = 2; k <= chain; ++k) {
      if (Accepts(state, to, cards + n - k, 1, from) != Put::kBuild) continue;
      const ModelMove move{ModelMove::Kind::kRun, static_cast<uint8_t>(from),
                           static_cast<uint8_t>(to), static_cast<uint8_t>(k)};
      const size_t mark = state.Mark();
      bool won = false;
      const bool plays = PlayRun(state, move, &won, nullptr);
      state.UndoTo(mark);
      if (!plays) continue;
      out.push_back(move);
      out.back().score = Score(state, move);
    }
  }
}

void CompiledMoves::Generate(ModelState& state, std::vector<ModelMove>& out,
                             Shortcut shortcut) const {
  out.clear();
  if (shortcut == Shortcut::kSafeMoveAlone &&
      ((model_->strandedLose && Stranded(state)) || (model_->unpairableLose && Unpairable(state))))
    return;
  if ((model_->safeMoves || model_->loneCards != 0) && shortcut == Shortcut::kSafeMoveAlone) {
    for (int from = 0; from < model_->pileCount; ++from) {
      ModelMove move;
      if (!state.Empty(from) &&
          (model_->safeMoves ? SafeHome(state, from, &move) : LoneHome(state, from, &move))) {
        out.push_back(move);
        return;
      }
    }
  }
  for (int from = 0; from < model_->pileCount; ++from) {
    if (state.Disabled(from)) continue;
    const PileRules& rules = model_->piles[from];
    const int n = state.Length(from);
    switch (rules.kind) {
      case PileKind::kStock:
        AddStockMoves(state, out);
        break;
      case PileKind::kWaste:
      case PileKind::kFoundation:
      case PileKind::kCell:
        if (n > 0 && CanLift(state, from, 1, n - 1)) AddTargets(state, from, 1, n - 1, 0, out);
        break;
      case PileKind::kReserve:
        for (int slot = rules.givesAnyCard ? 0 : n - 1; n > 0 && slot < n; ++slot) {
          if (CanLift(state, from, 1, slot)) AddTargets(state, from, 1, slot, 0, out);
        }
        break;
      case PileKind::kTableau: {
        if (n == 0 || IsFaceDown(state.Top(from))) break;
        const int most = rules.runsReachable ? OpenRun(state, from) : 1;
        for (int k = 1; k <= most; ++k) {
          if (!CanLift(state, from, k, n - 1)) {
            // Longer runs break the same chain, except where only whole piles go.
            if (rules.runLimit != RunLimit::kTopCardOrWholePile) break;
            continue;
          }
          AddTargets(state, from, k, n - 1, 0, out);
        }
        if (model_->plansRuns && rules.maxMove == 1) AddRuns(state, from, out);
        break;
      }
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const ModelMove& a, const ModelMove& b) { return a.score > b.score; });
}

}  // namespace tarnwick::solver
