#pragma once

#include <string>
#include <utility>
#include <variant>

// What went wrong in a step of the installation. The worker decides what the
// user is told; extract.exe prints Describe() so a vendor sees the cause.
enum class FailureKind {
  MissingArgument,    // an empty archive or destination path
  ArchiveMissing,     // no file or folder of the archive's name
  NotAnArchive,       // the header check failed
  UnreadableArchive,  // the ZIP reader refused the archive or its directory
  FolderUnusable,     // a folder could not be created or opened
  FolderMissing,      // a file entry's folder does not exist
  NameTaken,          // a file where a folder belongs, or a folder where a file does
  Link,               // a link (or something that only a link can be) at or below the install folder
  InUse,              // another program holds the file
  UnsafeName,         // an entry name that could leave the folder or is no whole GBK text
  Encrypted,
  ReadFailed,         // the entry's data could not be read or inflated
  DamagedData,        // the data does not match its CRC-32
  ShortData,          // the data ends before its recorded size
  CreateFailed,       // the file could not be created
  WriteFailed,        // writing, or making the written file permanent, failed
  Changed,            // a written file was not the same when opened again
  ProgramMissing,     // the archive holds no program to start
};

struct Failure {
  FailureKind kind;
  unsigned long error = 0;  // the Windows error code, when there was one
  std::string entry;        // the archive entry, when it concerns one (GBK bytes)
};

// One line: the entry (if any), what went wrong, and the Windows error.
std::string Describe(const Failure& failure);

// Success, or the failure that stopped a step.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Failure failure) : failure_(std::move(failure)), ok_(false) {}  // NOLINT: a failure is a status
  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const Failure& failure() const { return failure_; }

 private:
  Failure failure_{FailureKind::MissingArgument};
  bool ok_ = true;
};

// A value, or the failure that kept it from being made.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}        // NOLINT: a value is a result
  Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT: so is a failure
  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }
  T& operator*() { return std::get<T>(state_); }
  T* operator->() { return &std::get<T>(state_); }
  const Failure& failure() const { return std::get<Failure>(state_); }
  Status status() const { return ok() ? Status() : Status(failure()); }

 private:
  std::variant<T, Failure> state_;
};

// Shorthand for a failure of `kind` with the calling thread's last error.
Failure LastErrorFailure(FailureKind kind);
