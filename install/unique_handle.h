#pragma once

#include <windows.h>

#include <cstddef>
#include <utility>

// Owns one kernel handle (file, folder, process, thread): closed when the
// owner goes. Both null and INVALID_HANDLE_VALUE mean "none", since Windows
// uses each as the failure value of different calls.
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
  ~UniqueHandle() { Close(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  explicit operator bool() const { return valid(); }
  HANDLE get() const { return handle_; }

  // False when there was nothing to close or the close failed (a writer's last
  // buffered bytes may reach the disk only then).
  bool Close() {
    if (!valid()) return false;
    const bool closed = CloseHandle(std::exchange(handle_, nullptr)) != FALSE;
    return closed;
  }

 private:
  HANDLE handle_ = nullptr;
};

// Writes all `size` bytes, in as many WriteFile calls as it takes.
inline bool WriteAll(HANDLE file, const void* data, size_t size) {
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const DWORD piece = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(file, bytes, piece, &written, nullptr) || written == 0) return false;
    bytes += written;
    size -= written;
  }
  return true;
}
