#pragma once

#include <string>

// Shell folder numbers the installation uses (the shell's CSIDL numbering).
constexpr int kFolderDesktop = 0;   // CSIDL_DESKTOP: the current user's desktop
constexpr int kFolderInternetTemp = 1;  // the history folder with "History" turned into "Temp"
constexpr int kFolderSystem = 37;   // CSIDL_SYSTEM

// The file-system path of a shell folder followed by one backslash, or the
// empty text when the folder has none. Number 1 is looked up as the history
// folder (34) and passed through ReplaceHistoryWithTemp.
std::string SpecialFolderPath(int folder);

// Every "History" in a GBK path replaced by "Temp": case-sensitive, left to
// right, never starting inside a double-byte character, replaced text not
// scanned again.
std::string ReplaceHistoryWithTemp(const std::string& path);
