#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

// A new empty folder in the temporary folder, removed with its contents at
// the end of the test. Its own name is ASCII; what tests put in it may not be.
class ScratchFolder {
 public:
  ScratchFolder() {
    char temp[MAX_PATH + 1] = "";
    GetTempPathA(sizeof temp, temp);
    char file[MAX_PATH] = "";
    GetTempFileNameA(temp, "vst", 0, file);
    DeleteFileA(file);
    CreateDirectoryA(file, nullptr);
    path_ = file;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path_), ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder, without a trailing backslash.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
