#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/storage/JsonEntry.h"

namespace sky::Files {
namespace {

namespace fs = std::filesystem;

/// Not a stream, because a stream can neither reach the disk on request nor say why it failed.
class OutputFile {
 public:
  OutputFile(fs::path filePath, int flags)
      : path(std::move(filePath)), descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666)) {
    if (descriptor < 0) Fail();
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { close(descriptor); }

  void Write(std::string_view content) {
    while (!content.empty()) {
      const ssize_t written = write(descriptor, content.data(), content.size());
      if (written < 0 && errno != EINTR) Fail();
      if (written > 0) content.remove_prefix(written);
    }
  }

  void FlushToDisk() {
    if (fdatasync(descriptor) != 0) Fail();
  }

  /// Bytes from the start to the end of the file.
  off_t End() const {
    const off_t end = lseek(descriptor, 0, SEEK_END);
    if (end < 0) Fail();
    return end;
  }

  /// Cuts the file back to `size` bytes. Answers whether it could.
  bool CutBackTo(off_t size) noexcept { return ftruncate(descriptor, size) == 0; }

 private:
  [[noreturn]] void Fail() const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
  }

  fs::path path;
  int descriptor;
};

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

/// Whether the last byte of a file that is not empty ends a line.
bool EndsLine(const fs::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  return file.seekg(-1, std::ios::end) && file.get() == '\n';
}

void WriteNow(const fs::path& path, std::string_view content) {
  const fs::path draft = WithSuffix(path, ".tmp");
  fs::create_directories(path.parent_path());
  try {
    OutputFile file(draft, O_TRUNC);
    file.Write(content);
    // Otherwise a power cut could leave the new name on a file whose content never arrived.
    file.FlushToDisk();
    fs::rename(draft, path);
  } catch (const std::exception&) {
    unlink(draft.c_str());
    throw;
  }
}

/// The thread that takes the disk's time off the frame. It runs only while there is something to write, and nothing
/// it does touches the run: its failures are kept as text until the frame thread asks for them. Only the frame thread
/// hands it work and waits for it.
class BackgroundWriter {
 public:
  BackgroundWriter() = default;
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;
  ~BackgroundWriter() { Settle(); }

  void Add(fs::path path, std::string content) {
    bool isStarting = false;
    {
      const std::scoped_lock lock(mutex);
      const auto same = std::ranges::find(waiting, path, &Job::path);
      if (same != waiting.end()) {
        same->content = std::move(content);
      } else {
        waiting.push_back({std::move(path), std::move(content)});
      }
      isStarting = !std::exchange(isRunning, true);
    }
    if (!isStarting) return;
    // The thread before has ended, or is about to.
    if (thread.joinable()) thread.join();
    thread = std::thread([this] { Run(); });
  }

  /// Afterwards no thread of it is left, which also makes it safe to fork.
  void Settle() {
    {
      std::unique_lock lock(mutex);
      settled.wait(lock, [this] { return !isRunning; });
    }
    if (thread.joinable()) thread.join();
    std::vector<std::string> due;
    {
      const std::scoped_lock lock(mutex);
      due.swap(failures);
    }
    for (const std::string& failure : due) Log::Error(failure);
  }

 private:
  struct Job {
    fs::path path;
    std::string content;
  };

  void Run() {
    std::unique_lock lock(mutex);
    while (!waiting.empty()) {
      const Job job = std::move(waiting.front());
      waiting.pop_front();
      lock.unlock();
      std::string failure;
      try {
        WriteNow(job.path, job.content);
      } catch (const std::exception& error) {
        failure = error.what();
      }
      lock.lock();
      if (!failure.empty()) failures.push_back(std::move(failure));
    }
    isRunning = false;
    settled.notify_all();
  }

  std::mutex mutex;
  std::condition_variable settled;
  std::deque<Job> waiting;
  std::vector<std::string> failures;
  bool isRunning = false;
  std::thread thread;
};

RunLocal<BackgroundWriter> backgroundWriter;

}  // namespace

void Settle() {
  if (BackgroundWriter* writer = backgroundWriter.IfMade()) writer->Settle();
}

void WriteInBackground(std::string_view name, std::string content) {
  backgroundWriter->Add(PathOf(name), std::move(content));
}

bool IsSafeName(std::string_view name) {
  if (name.find('\0') != name.npos) return false;
  for (size_t start = 0; start <= name.size();) {
    const std::string_view part = name.substr(start, name.find('/', start) - start);
    if (part.empty() || part == "." || part == "..") return false;
    start += part.size() + 1;
  }
  return true;
}

fs::path PathOf(std::string_view name) {
  if (!IsSafeName(name)) throw std::invalid_argument(fmt::format("\"{}\" is no name inside the data folder", name));
  return App::Current().facts.dataFolder / name;
}

std::optional<std::string> Read(std::string_view name) {
  const fs::path path = PathOf(name);
  Settle();
  if (!fs::exists(path)) return std::nullopt;
  const uintmax_t size = fs::file_size(path);
  if (size > MAX_BYTES) throw std::runtime_error(path.string() + " is too large");

  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(content.data(), std::ssize(content))) throw std::runtime_error("Cannot read " + path.string());
  return content;
}

bool ReadOrMoveAside(std::string_view name, const std::function<void(std::string_view)>& parse) {
  try {
    const std::optional<std::string> content = Read(name);
    if (content) parse(*content);
    return content.has_value();
  } catch (const std::exception& error) {
    MoveAside(name, error.what());
    return false;
  }
}

void MoveAside(std::string_view name, std::string_view reason) {
  Settle();
  Log::Write(LogLevel::Exception, fmt::format("{} is unreadable and is set aside: {}", name, reason));
  try {
    const fs::path path = PathOf(name);
    fs::rename(path, WithSuffix(path, ".unreadable"));
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

void Write(std::string_view name, std::string_view content) {
  const fs::path path = PathOf(name);
  Settle();
  WriteNow(path, content);
}

void Delete(std::string_view name) {
  const fs::path path = PathOf(name);
  Settle();
  fs::remove(path);
}

void AppendJsonLine(std::string_view name, const nlohmann::json& value, size_t maxBytes) {
  try {
    const fs::path path = PathOf(name);
    Settle();
    std::string line = JsonText(value) + '\n';
    std::error_code isMissing;
    const uintmax_t size = fs::file_size(path, isMissing);
    if (isMissing) {
      fs::create_directories(path.parent_path());
    } else if (size + line.size() > maxBytes) {
      fs::rename(path, WithSuffix(path, ".old"));
    } else if (size > 0 && !EndsLine(path)) {
      // What a crash left of the last line stays a line of its own, and this one stays whole.
      line.insert(line.begin(), '\n');
    }
    OutputFile file(path, O_APPEND);
    const off_t end = file.End();
    try {
      file.Write(line);
    } catch (const std::exception&) {
      // A full disk takes part of a line: without it the file holds whole lines only.
      if (!file.CutBackTo(end)) Log::Error("Cannot take back a part line from " + path.string());
      throw;
    }
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace sky::Files
