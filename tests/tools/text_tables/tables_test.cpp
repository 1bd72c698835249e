/*
 * Checks that tab-separated rows of key, English and Persian become KEY=text lines, and that a
 * faulty row is refused with its file and line.
 */
#include "tools/text_tables/tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace text_tables {
namespace {

TEST(Tables, WriteOneLineForEachKeyInBothLanguages) {
  Tables tables;
  // The text may hold an equals sign, though a key may not, and the backslash and n come out as
  // the same two characters.
  std::istringstream source("# comment\n\nSCORE\tScore = {}\tامتیاز: <b>{}</b>\\nمرحله\n");
  tables.Add(source, "a.tsv");
  EXPECT_EQ(tables.English(), "SCORE=Score = {}\n");
  EXPECT_EQ(tables.Persian(), "SCORE=امتیاز: <b>{}</b>\\nمرحله\n");
}

TEST(Tables, RefuseFaultyRowsAndSayWhere) {
  for (const std::string row : {"TAKEN\ta\tb", "KEY\ta", "KEY\t\tb", "A=B\ta\tb", "KEY\t{}\tb", "KEY\ta\t<b>b",
                                "KEY\ta\tb</b>", "KEY\ta\t<b><size=9>b</b></size>"}) {
    Tables tables;
    std::istringstream first("TAKEN\ta\tb");
    std::istringstream second("\n" + row);
    tables.Add(first, "a.tsv");
    EXPECT_THAT([&] { tables.Add(second, "b.tsv"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("b.tsv:2:")))
        << row;
  }
}

}  // namespace
}  // namespace text_tables
