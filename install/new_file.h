#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "install/folder_tree.h"
#include "install/install_failure.h"
#include "install/unique_handle.h"

// A file that the installation writes, made by this run under a held folder
// and reached only through its own handle. It is marked for deletion from
// the moment it exists until Keep(): a write that fails, or a program that
// ends in the middle (the user closing the wizard), leaves no file of that
// name, never a damaged one.
class NewFile {
 public:
  // Replaces a plain earlier file of that name (read-only, hidden or system
  // ones too) and creates the new one. Nothing of that name is followed:
  // a link, a file with other hard links, a folder, or a file another program
  // holds makes it fail, and the earlier object stays as it was.
  static Result<NewFile> Create(const HeldFolder& folder, std::string_view name);

  NewFile(NewFile&&) = default;
  NewFile& operator=(NewFile&&) = default;

  HANDLE handle() const { return file_.get(); }

  // Makes the complete file permanent: normal attributes, then the deletion
  // mark goes. The times are the caller's to set before.
  Status Keep();

  // Closes the file; one that was not kept is deleted by the close. False when
  // the close fails.
  bool Close() { return file_.Close(); }

  // Keeps the file, closes it, and opens it again to hold it unchanged: read
  // access with read sharing only, so no program can write, rename or delete
  // it while it is held, and it can still be run or loaded. Windows gives no
  // program a file that is open for writing, hence the second opening; it is
  // checked to be the same file (by its file index), still no link, and with
  // the bytes written (`sameContent` reads the held handle from its start).
  Result<UniqueHandle> KeepAndHold(const std::function<bool(HANDLE)>& sameContent);

 private:
  NewFile(UniqueHandle file, std::string path, std::wstring finalPath)
      : file_(std::move(file)), path_(std::move(path)), finalPath_(std::move(finalPath)) {}

  UniqueHandle file_;
  std::string path_;
  std::wstring finalPath_;
};

// Compares a file's bytes, read from its current position, with `size` bytes at `data`.
bool FileHoldsBytes(HANDLE file, const unsigned char* data, size_t size);
