/*
 * Deals random racks from a fixed seed, keeps solvable ones and writes each table as a JSON file.
 * The bands share one dice and one set of deals already seen, so no puzzle comes twice in all the
 * tables, and changing one band can change those made after it.
 */
#include <fmt/os.h>
#include <fmt/ranges.h>
#include <string>

#include "engine/core/random.h"
#include "tools/flask_levels/solver.h"

// Writes Flask Pour's three level tables, the same every time: make_flask_levels resources/flaskpour/levels
namespace flask_levels {
namespace {

// A stretch of levels of one size.
struct Band {
  int levels;
  int colours;
  int emptyTubes = 2;
};

constexpr int kDealsPerLevel = 3;

// Fills the first tubes to the top and leaves the last ones empty: 3 colours make 12 units, which
// fill tubes 0 to 2 and leave 3 and 4 empty.
Rack Deal(const Band& band, engine::Dice& dice) {
  Tube units;
  for (int colour = 0; colour < band.colours; ++colour) units.insert(units.end(), kCapacity, colour);
  dice.Shuffle(units);

  Rack rack(band.colours + band.emptyTubes);
  for (std::size_t i = 0; i < units.size(); ++i) rack[i / kCapacity].push_back(units[i]);
  return rack;
}

// In a rack of one tube, Disorder counts only the changes of colour, so zero means a tube of a
// single colour.
bool HasSortedTube(const Rack& rack) {
  return std::ranges::any_of(rack, [](const Tube& tube) { return !tube.empty() && Disorder({tube}) == 0; });
}

// Different solvable deals, from those with short solutions to those with long ones.
std::vector<Rack> MakeBand(const Band& band, engine::Dice& dice, std::set<Rack>& dealt) {
  std::multimap<std::size_t, Rack> byLength;
  while (std::ssize(byLength) < band.levels * kDealsPerLevel) {
    const Rack rack = Deal(band, dice);
    // A deal counts as seen even if it proves unsolvable, so it is not solved again.
    if (HasSortedTube(rack) || !dealt.insert(Canonical(rack)).second) continue;
    if (const auto solution = Solve(rack)) byLength.emplace(solution->size(), rack);
  }

  std::vector<Rack> racks;
  // Takes every third deal in order of solution length: 12 levels come from places 0, 3 and so on
  // to 33 of 36. The loop above stops at an exact multiple, so the last step lands on the end and
  // not past it.
  for (auto deal = byLength.begin(); deal != byLength.end(); std::advance(deal, kDealsPerLevel)) {
    racks.push_back(deal->second);
  }
  return racks;
}

std::string LevelJson(std::size_t no, const Rack& rack) {
  std::vector<std::string> columns;
  for (const Tube& tube : rack) columns.push_back(fmt::format(R"({{"values": [{}]}})", fmt::join(tube, ", ")));
  return fmt::format(R"(  {{"no": {}, "map": [{}]}})", no, fmt::join(columns, ", "));
}

void WriteTables(std::string_view folder) {
  const std::map<std::string, std::vector<Band>> tables = {
      {"Easy", {{2, 2, 1}, {2, 2}, {12, 3}, {20, 4}, {24, 5}}},
      {"Normal", {{8, 5}, {12, 6}, {12, 7}, {14, 8}, {14, 9}}},
      {"Hard", {{12, 9}, {14, 10}, {16, 11}, {18, 12}}},
  };
  engine::Dice dice(1);
  std::set<Rack> dealt;
  // The map goes by name, so the dice serve Easy, then Hard, then Normal.
  for (const auto& [name, bands] : tables) {
    std::vector<std::string> levels;
    for (const Band& band : bands) {
      for (const Rack& rack : MakeBand(band, dice, dealt)) levels.push_back(LevelJson(levels.size() + 1, rack));
    }
    fmt::output_file(fmt::format("{}/{}.json", folder, name))
        .print("{{\"levels\": [\n{}\n]}}\n", fmt::join(levels, ",\n"));
  }
}

}  // namespace
}  // namespace flask_levels

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: make_flask_levels FOLDER\n");
    return 1;
  }
  flask_levels::WriteTables(argv[1]);
}
