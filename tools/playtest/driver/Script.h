#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/driver/Driver.h"

namespace sky {

/// Steps for a driver, one a line. A line that starts with "#" is a comment.
///
///     menu | wait S | tap NAME | key NAME down|up | until NAME [S] | drive [S] | ui | shot FILE.png
class Script {
 public:
  /// Throws for a line that is no step, so that a slip at the end shows before the run and not after it.
  explicit Script(std::istream& text);

  /// In a game that is already launched. `ui` writes to `out`. Throws `MissedStep`, naming the line.
  void Play(Driver& driver, std::ostream& out) const;

 private:
  using Work = std::function<void(Driver&, std::ostream&)>;
  struct Step {
    std::string label;
    Work work;
  };

  Work Parse(const std::string& line);

  std::vector<Step> steps;
  bool takesPictures = false;
};

}  // namespace sky
