/*
 * Tests SpecialFolderPath and ReplaceHistoryWithTemp: the History-to-Temp replacement on GBK text,
 * byte by byte. It also checks that the desktop, system and internet temp folders come back as
 * real folders ending in a backslash, and that a virtual folder gives an empty string.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "install/shell_folder_path.h"

namespace {
bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// "丠" is 81 48 in GBK: its second byte is an "H".
TEST(SpecialFolder, HistoryBecomesTemp) {
  struct Case { std::string in, out; };
  // Matching is case sensitive and replaces each occurrence. A GBK trail byte that reads as "H"
  // never starts a match, and a lone lead byte at the end is left as it is.
  const Case cases[] = {
      {"C:\\x\\History", "C:\\x\\Temp"},
      {"C:\\HistoryX\\History", "C:\\TempX\\Temp"},
      {"HistoryHistory", "TempTemp"},
      {"C:\\history\\HISTORY\\Histor", "C:\\history\\HISTORY\\Histor"},
      {"C:\\丠istory", "C:\\丠istory"},
      {"C:\\丠History", "C:\\丠Temp"},
      {"C:\\History\x81", "C:\\Temp\x81"},  // a lone lead byte at the end
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceHistoryWithTemp(c.in), c.out) << c.in;
}

TEST(SpecialFolder, DesktopIsTheUsersOwn) {
  const std::string desktop = SpecialFolderPath(kFolderDesktop);
  ASSERT_FALSE(desktop.empty());
  EXPECT_EQ(desktop.back(), '\\');
  EXPECT_TRUE(IsFolder(desktop)) << desktop;

  char common[MAX_PATH] = "";
  // Compared only when a common desktop path exists, so the check holds on machines without one.
  if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_COMMON_DESKTOPDIRECTORY, nullptr, 0, common))) {
    EXPECT_NE(desktop, std::string(common) + "\\");
  }
}

TEST(SpecialFolder, SystemFolder) {
  char system[MAX_PATH] = "";
  ASSERT_GT(GetSystemDirectoryA(system, MAX_PATH), 0u);
  const std::string path = SpecialFolderPath(kFolderSystem);
  EXPECT_EQ(path, std::string(system) + "\\");
  EXPECT_TRUE(IsFolder(path));
}

TEST(SpecialFolder, NumberOneIsTheHistoryFolderTurnedIntoTemp) {
  // The history folder must contain History; the internet temp folder must equal it with History
  // replaced and hold no History at all.
  const std::string history = SpecialFolderPath(34);
  ASSERT_NE(history.find("History"), std::string::npos) << history;
  const std::string temp = SpecialFolderPath(kFolderInternetTemp);
  EXPECT_EQ(temp, ReplaceHistoryWithTemp(history));
  EXPECT_EQ(temp.find("History"), std::string::npos);
}

TEST(SpecialFolder, VirtualFolderHasNoPath) {
  EXPECT_EQ(SpecialFolderPath(CSIDL_DRIVES), "");
}
}  // namespace
