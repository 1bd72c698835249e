#include "tools/text_tables/tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "tools/text_tables/display_form.h"

namespace text_tables {
namespace {

const std::string kScore = "\uFEAF\uFE8E\uFBFF\uFE98\uFEE3\uFE8D";
const std::string kLevel = "\uFEEA\uFEE0\uFEA3\uFEAE\uFEE3";

TEST(DisplayForm, JoinsAndReordersAroundTagsBreaksAndPlaceholders) {
  const std::pair<std::string, std::string> cases[] = {
      {"امتیاز: <b>{}</b>", "<b>{0}</b> :" + kScore},
      {"مرحله: <b>{}</b> / {}", "{1} / <b>{0}</b> :" + kLevel},
      {"امتیاز\\n\\nمرحله", kScore + "\\n\\n" + kLevel},
      {"<color=#FF0000><b>امتیاز</b> مرحله</color>", "<color=#FF0000>" + kLevel + " <b>" + kScore + "</b></color>"},
      {"مرحله (120)", "(120) " + kLevel},
      {"لا", "\uFEFB"},
      {"ه\u200Cه", "\uFEE9\uFEE9"},
      {"Top 10!", "Top 10!"},
  };
  for (const auto& [typed, shown] : cases) EXPECT_EQ(DisplayForm(typed), shown) << typed;
}

TEST(Tables, WriteOneLineForEachKeyInBothLanguages) {
  Tables tables;
  std::istringstream source("# comment\n\nSCORE\tScore = {}\tامتیاز {}\n");
  tables.Add(source, "a.tsv");
  EXPECT_EQ(tables.English(), "SCORE=Score = {}\n");
  EXPECT_EQ(tables.Persian(), "SCORE={0} " + kScore + "\n");
}

TEST(Tables, RefuseFaultyRowsAndSayWhere) {
  for (const std::string row : {"TAKEN\ta\tb", "KEY\ta", "KEY\t\tb", "A=B\ta\tb", "KEY\t{}\tb", "KEY\ta\t<b>b"}) {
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
