#include "install/system_library.h"

#include <string>

HMODULE SystemLibrary(const char* fileName) {
  char folder[MAX_PATH] = "";
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::string path = std::string(folder, length) + "\\" + fileName;
  // The altered search path makes the library's own dependencies resolve from
  // its folder (the system folder) as well.
  return LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
