#pragma once

#include <istream>
#include <set>
#include <string>

namespace text_tables {

// Gathers the readable sources (key, English and Persian, separated by tabs) into the two tables that the app loads.
class Tables {
 public:
  // Throws std::runtime_error, naming the source and the line, at the first faulty row.
  void Add(std::istream& source, const std::string& sourceName);

  const std::string& English() const { return english_; }
  const std::string& Persian() const { return persian_; }

 private:
  void AddRow(const std::string& row);

  std::set<std::string> keys_;
  std::string english_;
  std::string persian_;
};

}  // namespace text_tables
