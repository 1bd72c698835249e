#include "tools/text_tables/tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/text_tables/display_form.h"

namespace text_tables {
namespace {

constexpr size_t kColumns = 3;

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::istringstream stream(row);
  for (std::string cell; std::getline(stream, cell, '\t');) {
    if (!cell.empty()) cells.push_back(cell);
  }
  return cells;
}

}  // namespace

void Tables::Add(std::istream& source, const std::string& sourceName) {
  int number = 0;
  for (std::string row; std::getline(source, row);) {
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
  if (key.find('=') != key.npos) throw std::runtime_error("a key cannot hold \"=\"");
  if (!keys_.insert(key).second) throw std::runtime_error("the key " + key + " is already taken");
  if (std::ranges::count(english, '{') != std::ranges::count(persian, '{')) {
    throw std::runtime_error("the two languages differ in their number of placeholders");
  }

  english_ += fmt::format("{}={}\n", key, english);
  persian_ += fmt::format("{}={}\n", key, DisplayForm(persian));
}

}  // namespace text_tables
