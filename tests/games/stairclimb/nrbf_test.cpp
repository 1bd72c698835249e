/*
 * Checks the reader and writer of saved game data against a byte stream put together by hand. The
 * stream is split into records, so tests can swap, stretch or replace one and join the rest again.
 * Reading should accept harmless variations and throw MalformedStream for anything cut short or
 * impossible.
 */
#include "games/stairclimb/progress/nrbf.h"

#include <gtest/gtest.h>

namespace stairclimb {

using namespace StairClimb;
namespace {

using namespace std::string_literals;

// Worked out from the format, record by record.
// clang-format off
const std::string kHeader = "\x00" "\x01\0\0\0" "\xFF\xFF\xFF\xFF" "\x01\0\0\0" "\0\0\0\0"s;
// The s suffix keeps the zero bytes. Literals are split after an escape because a following letter
// such as b would be read as another hex digit.
const std::string kLibrary = "\x0C" "\x02\0\0\0" "\x07" "Ludomax"s;
// A byte before each name gives its length: 0x13 is 19 for "StairClimb.GameData". The type bytes
// follow the six names, first the kinds and then the element types, with 1 for bool and 8 for a
// 32-bit int.
const std::string kClass =
    "\x05" "\x01\0\0\0" "\x13" "StairClimb.GameData" "\x06\0\0\0"
    "\x0B" "isFirstGame" "\x09" "isMusicOn" "\x0C" "bestScoreArr" "\x0A" "selectSkin"
    "\x0C" "skinUnlocked" "\x0C" "diamondCount"
    "\0\0\x07\0\x07\0" "\x01\x01\x08\x08\x01\x08" "\x02\0\0\0"s;
// The arrays are given here just as references to ids 3 and 4. Numbers are little-endian: 2C 01 is
// 44 + 256 = 300.
const std::string kValues = "\0" "\x01" "\x09\x03\0\0\0" "\x02\0\0\0" "\x09\x04\0\0\0" "\x2C\x01\0\0"s;
const std::string kScores = "\x0F" "\x03\0\0\0" "\x03\0\0\0" "\x08" "\x0A\0\0\0" "\x05\0\0\0" "\x02\x01\0\0"s;
const std::string kSkins = "\x0F" "\x04\0\0\0" "\x03\0\0\0" "\x01" "\x01\0\x01"s;
const std::string kEnd = "\x0B";
// clang-format on
const std::string kRecord = kClass + kValues + kScores + kSkins + kEnd;
const std::string kStream = kHeader + kLibrary + kRecord;

// The first-game and music flags stay at their defaults, which must match the 0 and 1 at the start
// of kValues.
GameData Sample() {
  GameData data;
  data.SetBestScoreArr({10, 5, 258});
  data.SetSelectSkin(2);
  data.SetSkinUnlocked({true, false, true});
  data.SetDiamondCount(300);
  return data;
}

TEST(Nrbf, WritesTheFormatByteForByte) { EXPECT_EQ(ToNrbf(Sample()), kStream); }

TEST(Nrbf, ReadsAnyLibraryNameEitherArrayOrderAndNullArrays) {
  // Lengths above 127 take two bytes: C8 01 is 72 + 1 * 128 = 200.
  const std::string longLibrary = "\x0C\x02\0\0\0\xC8\x01"s + std::string(200, 'x');
  EXPECT_EQ(FromNrbf(kStream), Sample());
  EXPECT_EQ(FromNrbf(kHeader + longLibrary + kRecord), Sample());
  EXPECT_EQ(FromNrbf(kHeader + kLibrary + kClass + kValues + kSkins + kScores + kEnd), Sample());

  // 0A stands for null in place of either array and is read as an empty one.
  const GameData bare = FromNrbf(kHeader + kLibrary + kClass + "\0\x01\x0A\0\0\0\0\x0A\x07\0\0\0"s + kEnd);
  EXPECT_TRUE(bare.GetBestScoreArr().empty());
  EXPECT_EQ(bare.GetDiamondCount(), 7);
}

TEST(Nrbf, RejectsEveryTruncationAndImpossibleLengths) {
  for (std::size_t size = 0; size < kStream.size(); ++size) {
    EXPECT_THROW(FromNrbf(kStream.substr(0, size)), MalformedStream) << size;
  }
  // These are the largest int, -1 and the smallest int. The exact exception type matters: trying
  // to allocate such a length first would fail differently.
  for (const std::string& length : {"\xFF\xFF\xFF\x7F"s, "\xFF\xFF\xFF\xFF"s, "\0\0\0\x80"s}) {
    const std::string scores = "\x0F\x03\0\0\0"s + length + "\x08";
    EXPECT_THROW(FromNrbf(kHeader + kLibrary + kClass + kValues + scores + kSkins + kEnd), MalformedStream);
  }
  // The first length decodes to 2147483647, far beyond the data; the second keeps announcing
  // another byte past the five a length may take.
  for (const std::string& length : {"\xFF\xFF\xFF\xFF\x07"s, std::string(12, '\xFF')}) {
    EXPECT_THROW(FromNrbf(kHeader + "\x0C\x02\0\0\0"s + length + kRecord), MalformedStream);
  }
}

}  // namespace
}  // namespace stairclimb
