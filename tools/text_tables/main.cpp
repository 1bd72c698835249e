// make_text_tables OUTPUT_FOLDER SOURCE...: writes En.txt and Fa.txt from the readable text.tsv files.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>

#include "tools/text_tables/tables.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path);
  // Flushed before the check, since a write that fails only when the buffer is emptied would
  // otherwise go unnoticed.
  file << "# Made from the text.tsv files under resources/. Edit those.\n" << text << std::flush;
  if (!file) throw std::runtime_error("error: cannot write " + path.string());
}

void MakeTables(const std::filesystem::path& folder, std::span<char*> sources) {
  // One object takes in all the sources before anything is written. A key can therefore not recur
  // in another file, and a faulty source throws while the earlier output is still untouched.
  text_tables::Tables tables;
  for (const std::string source : sources) {
    std::ifstream file(source);
    if (!file) throw std::runtime_error("error: cannot read " + source);
    tables.Add(file, source);
  }
  std::filesystem::create_directories(folder);
  WriteFile(folder / "En.txt", tables.English());
  WriteFile(folder / "Fa.txt", tables.Persian());
}

}  // namespace

int main(int argc, char** argv) {
  // At least one source is required, so the span below is never empty. Bad usage returns 2, a
  // failed run 1.
  if (argc < 3) {
    std::cerr << "usage: make_text_tables OUTPUT_FOLDER SOURCE...\n";
    return 2;
  }
  try {
    MakeTables(argv[1], {argv + 2, argv + argc});
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
  }
}
