// SPDX-License-Identifier: GPL-3.0-or-later
// What a hint says, naming cards and places as a player would:
//
//   "Move the six of diamonds onto the seven of spades."
//   "Move the four of diamonds and the 2 cards on it to an empty column."
//   "Move the ace of hearts to a foundation."
//   "Turn the top card of the stock."
//   "Turn over the top card of column 3."
//   "Pair the jack of spades with the two of diamonds."
//   "Move the nine of clubs to a free cell (a suggestion)."
//   "This deal cannot be won from here."   "No moves left."
//
// A pile is named by its top card where it has one; an empty pile, or one whose card the
// sentence cannot name, by its kind ("column", "free cell", "reserve"), numbered from the
// left among its kind when the player must be told which. The texts are English; each
// piece (a sentence pattern with %1, %2, or a word) is marked for translation in the
// "HintText" context and passed through `translate`, which the window gives and which
// returns the piece as it is by default.
#pragma once

#include <functional>
#include <string>

#include "engine/board.h"
#include "solver/hint.h"
#include "solver/solver.h"

namespace tarnwick::solver {

using Translate = std::function<std::string(const char* text)>;

// "six of diamonds".
std::string CardName(const Card& card, const Translate& translate = {});
// The sentence for a move of the game, without its full stop: "Move the six of diamonds
// onto the seven of spades". REQUIRES: the action's source is an object of the game.
std::string MoveSentence(const GameState& game, const Action& action,
                         const Translate& translate = {});
// What the hint says for the answer given on game.
std::string HintSentence(const GameState& game, const HintAnswer& answer,
                         const Translate& translate = {});

}  // namespace tarnwick::solver
