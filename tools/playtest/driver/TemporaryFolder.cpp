/*
 * Makes a uniquely named folder and deletes it along with its owner.
 */
#include "playtest/driver/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace sky {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "skyvault-XXXXXX";
  // mkdtemp writes the unique name over the X's in `pattern`.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace sky
