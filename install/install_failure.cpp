/*
 * Turns a Failure into one line of text and builds failures from the thread's last error. What
 * gives each kind a fixed phrase. Describe puts the entry in front of that phrase and the Windows
 * code after it. LastErrorFailure captures the error code at the moment it is called.
 */
#include "install/install_failure.h"

#include <windows.h>

namespace {
const char* What(FailureKind kind) {
  switch (kind) {
    case FailureKind::MissingArgument: return "no archive or no destination given";
    case FailureKind::ArchiveMissing: return "the archive does not exist";
    case FailureKind::NotAnArchive: return "not a ZIP archive (no local header with a named first entry)";
    case FailureKind::UnreadableArchive: return "the ZIP directory cannot be read";
    case FailureKind::FolderUnusable: return "the folder cannot be created or opened";
    case FailureKind::FolderMissing: return "its folder does not exist (no folder entry before it)";
    case FailureKind::NameTaken: return "a file and a folder of the same name";
    case FailureKind::Link: return "a link or reparse point is in the way; links are never followed";
    case FailureKind::InUse: return "the file is in use by another program";
    case FailureKind::UnsafeName: return "unsafe name (leaves the folder, names a device, or is no whole GBK text)";
    case FailureKind::Encrypted: return "encrypted entries are not supported";
    case FailureKind::ReadFailed: return "the data cannot be read or inflated";
    case FailureKind::DamagedData: return "the data does not match its CRC-32";
    case FailureKind::ShortData: return "the data ends before its recorded size";
    case FailureKind::CreateFailed: return "the file cannot be created";
    case FailureKind::WriteFailed: return "the file cannot be written";
    case FailureKind::Changed: return "the file was changed by another program after it was written";
    case FailureKind::ProgramMissing: return "the archive holds no program to start";
  }
  // This is reached only by a value outside the named kinds, since every enumerator returns inside
  // the switch.
  return "failed";
}
}  // namespace

std::string Describe(const Failure& failure) {
  // Failure{WriteFailed, 5, "a.txt"} reads "entry a.txt: the file cannot be written (Windows error
  // 5)"; with no entry and error 0, only the phrase remains.
  std::string line = failure.entry.empty() ? std::string() : "entry " + failure.entry + ": ";
  line += What(failure.kind);
  if (failure.error != 0) line += " (Windows error " + std::to_string(failure.error) + ")";
  return line;
}

// Call this before anything else can change the last error; the entry is left empty for the caller
// to fill.
Failure LastErrorFailure(FailureKind kind) { return Failure{kind, GetLastError(), {}}; }
