#pragma once
// A test double of any service that notes, when it is destroyed, its label in Noted(): the
// order the program takes its services down in is read from that list.
#include <string>
#include <utility>
#include <vector>

// What the doubles noted, in order; a test clears it first.
inline std::vector<std::string>& Noted() {
  static std::vector<std::string> noted;
  return noted;
}

template <class Base>
class Noting : public Base {
 public:
  // The further arguments go to the service's constructor.
  template <class... Arguments>
  explicit Noting(const char* label, Arguments&&... arguments)
      : Base(std::forward<Arguments>(arguments)...), what(label) {}
  ~Noting() override { Noted().push_back(what); }

  const char* what;
};
