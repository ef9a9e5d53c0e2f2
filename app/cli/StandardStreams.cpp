// SPDX-License-Identifier: GPL-3.0-or-later
// The standard streams as file descriptors: POSIX read, write and poll;
// on Windows the C runtime's in binary mode, so that rows end in "\n" as
// the input's do.
#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "app/cli/Streams.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace tavelin::calc {
namespace {

#ifdef _WIN32
std::ptrdiff_t ReadSome(int fd, char* buffer, std::size_t size) {
  return _read(fd, buffer, static_cast<unsigned>(size > (1u << 30) ? 1u << 30 : size));
}
std::ptrdiff_t WriteSome(int fd, const char* bytes, std::size_t size) {
  return _write(fd, bytes, static_cast<unsigned>(size > (1u << 30) ? 1u << 30 : size));
}
// Windows has no poll for pipes and consoles: every read may wait.
bool NothingWaiting(int) { return true; }
#else
std::ptrdiff_t ReadSome(int fd, char* buffer, std::size_t size) { return read(fd, buffer, size); }
std::ptrdiff_t WriteSome(int fd, const char* bytes, std::size_t size) {
  return write(fd, bytes, size);
}
bool NothingWaiting(int fd) {
#ifdef __EMSCRIPTEN__
  (void)fd;
  return true;  // Node.js's streams cannot be polled: every read may wait
#else
  pollfd waiting{fd, POLLIN, 0};
  return poll(&waiting, 1, 0) == 0;
#endif
}
#endif

class FileInput : public ByteInput {
 public:
  explicit FileInput(int fd, bool owned = false) : fd_(fd), owned_(owned) {
#ifdef _WIN32
    _setmode(fd_, _O_BINARY);
#endif
  }
  ~FileInput() override {
#ifdef _WIN32
    if (owned_) _close(fd_);
#else
    if (owned_) close(fd_);
#endif
  }
  FileInput(const FileInput&) = delete;
  FileInput& operator=(const FileInput&) = delete;
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    for (;;) {
      const std::ptrdiff_t count = ReadSome(fd_, buffer, size);
      if (count >= 0) return count;
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      return -1;
    }
  }
  bool WouldWait() const override { return NothingWaiting(fd_); }

 private:
  int fd_;
  bool owned_;
};

class FileOutput : public ByteOutput {
 public:
  explicit FileOutput(int fd) : fd_(fd) {
#ifdef _WIN32
    _setmode(fd_, _O_BINARY);
#endif
  }
  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const std::ptrdiff_t count = WriteSome(fd_, bytes.data(), bytes.size());
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        error = std::strerror(count < 0 ? errno : EIO);
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
  }

 private:
  int fd_;
};

}  // namespace

ByteInput& StandardInput() {
  static FileInput input(0);
  return input;
}

std::unique_ptr<ByteInput> OpenInputFile(const std::string& name, std::string& error) {
#ifdef _WIN32
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(
                        CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), wide.data(),
                      static_cast<int>(wide.size()));
  const int fd = _wopen(wide.c_str(), _O_RDONLY | _O_BINARY);
#else
  int fd;
  do fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
#endif
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  return std::make_unique<FileInput>(fd, true);
}

ByteOutput& StandardOutput() {
  static FileOutput output(1);
  return output;
}

ByteOutput& StandardError() {
  static FileOutput errors(2);
  return errors;
}

}  // namespace tavelin::calc
