#include "library/user_lists.h"

#include <algorithm>
#include <cstdio>

namespace tarnwick {

void AddToFavorites(Board& board, Host& host) {
  if (!board.isGameLoaded) return;
  if (board.favorites.count() >= kMaxFavorites) {
    host.ShowMessage(kFavoritesFullMessage, MessageIcon::Information);
    return;
  }
  std::string_view name = board.scriptName.view();
  if (board.favorites.IndexOf(name) >= 0) {
    std::string message = "The solitaire ";
    message += name;
    message += " already exist in favorite list.";
    host.ShowMessage(message, MessageIcon::Information);
    return;
  }
  board.favorites.Add(name);
  host.ShowMessage(kFavoriteAddedMessage, MessageIcon::Information);
}

bool RemoveFromGroupList(Board& board, std::string_view group, std::string_view name) {
  if (group == "Favorite") {
    int index = board.favorites.IndexOf(name);
    if (index < 0) return false;
    board.favorites.RemoveAt(index);
    return true;
  }
  if (group == "Completed") {
    int index = board.completed.IndexOf(name);
    if (index < 0) return false;
    int count = board.completed.count();
    std::copy(board.bestTimes + index + 1, board.bestTimes + count, board.bestTimes + index);
    board.bestTimes[count - 1] = BestTime{};
    board.completed.RemoveAt(index);
    return true;
  }
  return false;
}

std::optional<BestTime> FindBestTime(const Board& board, std::string_view name) {
  int index = board.completed.IndexOf(name);
  if (index < 0) return std::nullopt;
  return board.bestTimes[index];
}

std::string FormatBestTime(const BestTime& time) {
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hours, time.minutes, time.seconds);
  return text;
}

}  // namespace tarnwick
