/*
 * Turns shell folder numbers into paths ending in a backslash, using shell32 and ole32 functions
 * loaded from the system folder. Number 1 is looked up as the history folder and its path is then
 * rewritten; the rewrite steps through the GBK path one whole character at a time.
 */
#include "install/shell_folder_path.h"

#include <windows.h>
#include <shlobj.h>

#include "install/gbk_text.h"
#include "install/system_library.h"

namespace {
constexpr int kFolderHistory = 34;  // CSIDL_HISTORY
}  // namespace

std::string ReplaceHistoryWithTemp(const std::string& path) {
  static const std::string kFrom = "History";
  std::string result;
  size_t i = 0;
  while (i < path.size()) {
    if (path.compare(i, kFrom.size(), kFrom) == 0) {
      result += "Temp";
      i += kFrom.size();
    } else {
      // Copying a character's full length keeps a lead byte with its trail byte, so a trail byte
      // equal to 'H' is never tested as the start of a match.
      const size_t length = gbk::CharLength(path, i);
      result.append(path, i, length);
      i += length;
    }
  }
  return result;
}

std::string SpecialFolderPath(int folder) {
  const auto getLocation =
      SystemFunction<decltype(&SHGetSpecialFolderLocation)>("shell32.dll", "SHGetSpecialFolderLocation");
  const auto getPath = SystemFunction<decltype(&SHGetPathFromIDListA)>("shell32.dll", "SHGetPathFromIDListA");
  const auto freeMemory = SystemFunction<decltype(&CoTaskMemFree)>("ole32.dll", "CoTaskMemFree");
  if (!getLocation || !getPath || !freeMemory) return {};

  LPITEMIDLIST list = nullptr;
  getLocation(nullptr, folder == kFolderInternetTemp ? kFolderHistory : folder, &list);
  char buffer[MAX_PATH] = "";
  if (list) {
    getPath(list, buffer);
    freeMemory(list);
  }
  std::string path = buffer;
  // A buffer left empty (no item list, or nothing written into it) gives "" rather than a lone
  // backslash.
  if (path.empty()) return {};
  if (folder == kFolderInternetTemp) path = ReplaceHistoryWithTemp(path);
  return path + "\\";
}
