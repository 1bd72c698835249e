#pragma once

#include <string>

namespace testing_support {

// While one lives, looking up the name of `Host()` hangs, as with a name server that has gone quiet, until `Release`
// or the end, when the lookup fails. Every other name is looked up as usual. The lookups are this process's own, so
// nothing leaves the machine.
class QuietNames {
 public:
  QuietNames();
  ~QuietNames();  // Releases the lookups, and waits for them to end.
  QuietNames(const QuietNames&) = delete;
  QuietNames& operator=(const QuietNames&) = delete;

  std::string Host() const;
  int LookupsUnderWay() const;
  void Release();
};

}  // namespace testing_support
