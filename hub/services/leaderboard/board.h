#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hub::Leaderboard {

// One game's board for one period, as the service sent it.
struct Board {
  // A number is missing where the service sent anything but an integer that fits.
  struct Row {
    std::optional<int> rank;
    std::optional<int> score;
    std::string userId;
  };

  // The asking player, whose rank and score are shown as they come.
  struct User {
    std::string rank;
    std::string score;
    std::string userId;
  };

  std::vector<Row> rows;
  User user;
  std::string rowsJson;
  std::string userJson;
};

// Nothing if the answer is not JSON. Parts of it that are missing or of the wrong type count as empty.
std::optional<Board> ParseBoard(std::string_view answer);

// The id without its quotes, or "username" if that leaves nothing.
std::string DisplayName(std::string_view userId);

// The avatar that the name's last character picks. Nothing for a character that would change the path's meaning.
std::optional<std::string> AvatarPath(std::string_view displayName);

}  // namespace hub::Leaderboard
