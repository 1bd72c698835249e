/*
 * Turns a GameData into a binary stream and back. Writer and Reader walk the same sequence:
 * header, library record, the class with its member names and types, the member values, the two
 * arrays, and an end record. The arrays stand among the values only as ids, and their contents
 * follow later. kMembers drives the class description on both sides, while the two Values methods
 * spell out the same order by hand. Reader checks the stream as it consumes it and throws at the
 * first mismatch.
 */
#include "games/stairclimb/progress/nrbf.h"

#include <array>
#include <cstdint>
#include <optional>

namespace StairClimb {

namespace {

// The numbers are set by the format, so they can't be renumbered.
enum Record : std::uint8_t {
  kStreamHeader = 0,
  kClassWithMembersAndTypes = 5,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kArraySinglePrimitive = 15,
};
enum BinaryType : std::uint8_t { kPrimitive = 0, kPrimitiveArray = 7 };
enum PrimitiveType : std::uint8_t { kBoolean = 1, kInt32 = 8 };
// Writer's own ids, 1 to 4. Reader takes the ids from the stream instead, so a stream numbered
// differently still loads.
enum ObjectId { kRootId = 1, kLibraryId, kScoresId, kSkinsId };

struct Member {
  std::string_view name;
  BinaryType shape;
  PrimitiveType type;
};

constexpr std::string_view kLibraryName = "Ludomax";
constexpr std::string_view kClassName = "StairClimb.GameData";
// A change of order or type here changes the stream, must be matched in both Values methods, and
// makes Reader refuse the files already written.
constexpr std::array<Member, 6> kMembers = {{
    {"isFirstGame", kPrimitive, kBoolean},
    {"isMusicOn", kPrimitive, kBoolean},
    {"bestScoreArr", kPrimitiveArray, kInt32},
    {"selectSkin", kPrimitive, kInt32},
    {"skinUnlocked", kPrimitiveArray, kBoolean},
    {"diamondCount", kPrimitive, kInt32},
}};
constexpr int kNoHeaderId = -1;
constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;

class Writer {
 public:
  std::string Stream(const GameData& data) {
    Byte(kStreamHeader);
    for (const int field : {int{kRootId}, kNoHeaderId, kMajorVersion, kMinorVersion}) Int(field);
    Byte(kBinaryLibrary);
    Int(kLibraryId);
    Name(kLibraryName);
    Class();
    Values(data);
    ArrayHeader(kScoresId, data.GetBestScoreArr().size(), kInt32);
    for (const int score : data.GetBestScoreArr()) Int(score);
    ArrayHeader(kSkinsId, data.GetSkinUnlocked().size(), kBoolean);
    for (const bool unlocked : data.GetSkinUnlocked()) Byte(unlocked);
    Byte(kMessageEnd);
    return bytes_;
  }

 private:
  void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

  void Int(std::int32_t value) {
    // Lowest byte first: 300 is written as 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
  }

  // All of ours are short enough for a length of one byte.
  void Name(std::string_view name) {
    Byte(static_cast<std::uint8_t>(name.size()));
    bytes_ += name;
  }

  void Class() {
    Byte(kClassWithMembersAndTypes);
    Int(kRootId);
    Name(kClassName);
    Int(kMembers.size());
    // Three passes, because the format wants all the names, then all the shapes, then all the
    // types.
    for (const Member& member : kMembers) Name(member.name);
    for (const Member& member : kMembers) Byte(member.shape);
    for (const Member& member : kMembers) Byte(member.type);
    Int(kLibraryId);
  }

  void Values(const GameData& data) {
    Byte(data.GetIsFirstGame());
    Byte(data.GetIsMusicOn());
    Reference(kScoresId);
    Int(data.GetSelectSkin());
    Reference(kSkinsId);
    Int(data.GetDiamondCount());
  }

  void Reference(ObjectId id) {
    Byte(kMemberReference);
    Int(id);
  }

  void ArrayHeader(ObjectId id, std::size_t length, PrimitiveType type) {
    Byte(kArraySinglePrimitive);
    Int(id);
    Int(static_cast<std::int32_t>(length));
    Byte(type);
  }

  std::string bytes_;
};

void Require(bool holds, std::string_view what) {
  if (!holds) throw MalformedStream("The progress file has " + std::string(what));
}

// Nothing is allocated for a length before its bytes have been seen.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  GameData Stream() {
    const int rootId = Header();
    // The library record comes before the class in the stream, and it is read first because an
    // argument is evaluated before the call.
    Class(rootId, Library());
    Values();
    while (scoresId_ || skinsId_) Array();
    Require(Byte() == kMessageEnd, "no end record");
    return data_;
  }

 private:
  std::string_view Take(std::uint64_t count) {
    Require(count <= rest_.size(), "too few bytes");
    // A view into the caller's bytes and not a copy, so those must outlive the Reader.
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }
  bool Bool() { return Byte() != 0; }

  std::int32_t Int() {
    std::uint32_t value = 0;
    // Assembled unsigned, so that a top byte of 0x80 or more reaches the sign bit only in the
    // final cast.
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(value);
  }

  // Its length comes first, seven bits to a byte, in at most five bytes.
  std::string_view Name() {
    constexpr std::uint8_t kMoreFollows = 0x80;
    std::uint64_t length = 0;
    for (int index = 0;; ++index) {
      Require(index < 5, "an endless length");
      const std::uint64_t part = Byte();
      // The bytes AC 02 give 44 + (2 << 7) = 300. Five parts reach 35 bits, which is why the
      // length has 64.
      length |= (part % kMoreFollows) << (7 * index);
      if (part < kMoreFollows) return Take(length);
    }
  }

  // These two return the ids of the root and of the library.
  int Header() {
    Require(Byte() == kStreamHeader, "no header");
    const int rootId = Int();
    Int();  // the id of a header array, which this record never has
    Require(Int() == kMajorVersion && Int() == kMinorVersion, "an unknown version");
    return rootId;
  }

  int Library() {
    Require(Byte() == kBinaryLibrary, "no library record");
    const int id = Int();
    Name();
    return id;
  }

  void Class(int rootId, int libraryId) {
    Require(Byte() == kClassWithMembersAndTypes && Int() == rootId, "no root record");
    Require(Name() == kClassName && Int() == std::ssize(kMembers), "another class");
    for (const Member& member : kMembers) Require(Name() == member.name, "an unknown member");
    for (const Member& member : kMembers) Require(Byte() == member.shape, "a member of the wrong shape");
    for (const Member& member : kMembers) Require(Byte() == member.type, "a member of the wrong type");
    Require(Int() == libraryId, "an unknown library");
  }

  void Values() {
    data_.SetIsFirstGame(Bool());
    data_.SetIsMusicOn(Bool());
    scoresId_ = Reference();
    data_.SetSelectSkin(Int());
    skinsId_ = Reference();
    data_.SetDiamondCount(Int());
  }

  std::optional<int> Reference() {
    const std::uint8_t record = Byte();
    // With no id to wait for, Stream expects no such array and the vector stays empty.
    if (record == kObjectNull) return std::nullopt;
    Require(record == kMemberReference, "no array reference");
    return Int();
  }

  void Array() {
    Require(Byte() == kArraySinglePrimitive, "a missing array");
    const int id = Int();
    const int length = Int();
    Require(length >= 0, "a negative length");
    const std::uint8_t type = Byte();
    // The arrays may come in either order. An id is cleared once its array is read, so the loop in
    // Stream ends and a repeated array is refused.
    if (id == scoresId_ && type == kInt32) {
      data_.SetBestScoreArr(Items(length, &Reader::Int));
      scoresId_.reset();
    } else {
      Require(id == skinsId_ && type == kBoolean, "a stray array");
      data_.SetSkinUnlocked(Items(length, &Reader::Bool));
      skinsId_.reset();
    }
  }

  template <class Item>
  std::vector<Item> Items(int length, Item (Reader::*read)()) {
    // No reserve: a claimed length of 2,000,000,000 with few bytes behind it fails in Take after a
    // few items, and not after a huge allocation.
    std::vector<Item> items;
    for (int i = 0; i < length; ++i) items.push_back((this->*read)());
    return items;
  }

  std::string_view rest_;
  GameData data_;
  // Of the arrays that are still to come.
  std::optional<int> scoresId_;
  std::optional<int> skinsId_;
};

}  // namespace

std::string ToNrbf(const GameData& data) { return Writer().Stream(data); }

GameData FromNrbf(std::string_view bytes) { return Reader(bytes).Stream(); }

}  // namespace StairClimb
