/*
 * Turns the service's answer into a Board, and a user id into the name and the avatar path shown
 * for it. Row numbers are read as text and then converted, so 12 and "12" give the same score.
 */
#include "hub/services/leaderboard/board.h"

#include "hub/services/web/loose_json.h"
#include "hub/services/web/server_text.h"

namespace hub::Leaderboard {
namespace {

using namespace loose_json;

Board::User ReadPlayer(const Node& node) {
  return {Text(Member(node, "rank")), Text(Member(node, "score")), Text(Member(node, "user_id"))};
}

}  // namespace

std::optional<Board> ParseBoard(std::string_view answer) {
  const std::optional<Node> root = Parse(answer);
  if (!root) return std::nullopt;
  const Node& rows = Member(*root, "leader_board");
  const Node& user = Member(*root, "user");

  Board board{.user = ReadPlayer(user), .rowsJson = Text(rows), .userJson = Text(user)};
  // Valid JSON without an array of rows, such as {}, still gives a board, only with no rows.
  if (!rows.is_array()) return board;
  for (const Node& row : rows) {
    // A row with an unreadable number is kept with that number missing, so whoever draws the rows
    // has to check.
    const Board::User player = ReadPlayer(row);
    board.rows.push_back({WholeNumber(player.rank), WholeNumber(player.score), player.userId});
  }
  return board;
}

std::string DisplayName(std::string_view userId) {
  std::string name(userId);
  std::erase(name, '"');
  return name.empty() ? "username" : name;
}

std::optional<std::string> AvatarPath(std::string_view displayName) {
  const std::string last = LastCharacter(displayName);
  if (last.empty() || last == "/" || last == "." || last.front() == '\0') return std::nullopt;
  // The name "ab7" gives "Avatars/avatar7".
  return "Avatars/avatar" + last;
}

}  // namespace hub::Leaderboard
