/*
 * Gathers rows of key, English and Persian into two texts of KEY=VALUE lines, in the order read.
 * Add may be called for several sources, and keys_ spans them. A row passes its checks before
 * either text grows, so both list the same keys in the same order.
 */
#include "tools/text_tables/tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace text_tables {
namespace {

constexpr size_t kColumns = 3;

// Empty cells are dropped, so several tabs may line up a column. A missing translation leaves two
// cells, which AddRow refuses.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::istringstream stream(row);
  for (std::string cell; std::getline(stream, cell, '\t');) {
    if (!cell.empty()) cells.push_back(cell);
  }
  return cells;
}

// Each tag that a text opens it closes again, innermost first.
void CheckTags(std::string_view text) {
  std::vector<std::string_view> open;
  for (std::size_t start = text.find('<'); start != text.npos; start = text.find('<', start + 1)) {
    const std::size_t end = text.find('>', start);
    if (end == text.npos) break;
    const std::string_view tag = text.substr(start + 1, end - start - 1);
    if (!tag.starts_with('/')) {
      // Only the name is kept: "<color=red>" is stored as "color", to match "/color" later.
      open.push_back(tag.substr(0, tag.find('=')));
    } else if (!open.empty() && open.back() == tag.substr(1)) {
      open.pop_back();
    } else {
      throw std::runtime_error(fmt::format("<{}> closes nothing", tag));
    }
  }
  if (!open.empty()) throw std::runtime_error(fmt::format("<{}> is never closed", open.back()));
}

}  // namespace

void Tables::Add(std::istream& source, const std::string& sourceName) {
  int number = 0;
  for (std::string row; std::getline(source, row);) {
    // Counts skipped rows as well, so that the number in an error is the line in the source.
    ++number;
    if (row.empty() || row.starts_with('#')) continue;
    try {
      AddRow(row);
    } catch (const std::runtime_error& fault) {
      throw std::runtime_error(fmt::format("{}:{}: error: {}", sourceName, number, fault.what()));
    }
  }
}

void Tables::AddRow(const std::string& row) {
  const std::vector<std::string> cells = Cells(row);
  if (cells.size() != kColumns) throw std::runtime_error("expected a key, English and Persian, separated by tabs");

  const std::string& key = cells[0];
  const std::string& english = cells[1];
  const std::string& persian = cells[2];
  // The first "=" of an output line has to be the one after the key. Values may hold more of them.
  if (key.find('=') != key.npos) throw std::runtime_error("a key cannot hold \"=\"");
  if (!keys_.insert(key).second) throw std::runtime_error("the key " + key + " is already taken");
  // Compares only how many "{" there are, since word order may differ between the languages.
  if (std::ranges::count(english, '{') != std::ranges::count(persian, '{')) {
    throw std::runtime_error("the two languages differ in their number of placeholders");
  }

  CheckTags(persian);

  english_ += fmt::format("{}={}\n", key, english);
  persian_ += fmt::format("{}={}\n", key, persian);
}

}  // namespace text_tables
