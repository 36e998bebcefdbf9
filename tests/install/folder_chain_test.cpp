/*
 * Tests for FolderChainPrefixes, which lists each folder path along a GBK path that would need to
 * exist, and for CreateFolderChain, which makes the missing ones. Prefixes are cut at each
 * backslash byte that is not a GBK trail byte. A second creation over folders that already exist
 * must change nothing.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "install/folder_chain.h"
#include "scratch_folder.h"

namespace {
using Prefixes = std::vector<std::string>;

// "誠" is D5 5C in GBK: its second byte is a backslash.
TEST(FolderChain, Prefixes) {
  // Each prefix ends just before a separator, and the whole path comes last unless it ends in one.
  // A trailing backslash adds nothing, a doubled one yields a prefix ending in a backslash, a
  // leading one yields the empty prefix, and an empty path yields none.
  struct Case { std::string path; Prefixes prefixes; };
  const Case cases[] = {
      {"D:\\Varlo软件\\", {"D:", "D:\\Varlo软件"}},
      {"D:\\Varlo软件", {"D:", "D:\\Varlo软件"}},
      {"D:\\\\", {"D:", "D:\\"}},  // a drive root chosen in the folder chooser
      {"D:\\a\\\\b\\", {"D:", "D:\\a", "D:\\a\\", "D:\\a\\\\b"}},
      {"\\a\\b", {"", "\\a", "\\a\\b"}},
      {"D:\\誠\\x", {"D:", "D:\\誠", "D:\\誠\\x"}},
      {"D:\\x\\誠", {"D:", "D:\\x", "D:\\x\\誠"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderChainPrefixes(c.path), c.prefixes) << c.path;
}

// Names in folder other than . and .., in the order the search returns them.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Single-entry listings at each level show that only the folders on the path were made.
TEST(FolderChain, CreatesEachMissingFolderOnlyAlongThePath) {
  ScratchFolder scratch;
  CreateFolderChain(scratch.path() + "\\誠\\安装\\");
  EXPECT_EQ(Entries(scratch.path()), std::vector<std::string>{"誠"});
  EXPECT_EQ(Entries(scratch.path() + "\\誠"), std::vector<std::string>{"安装"});
  EXPECT_TRUE(IsFolder(scratch.path() + "\\誠\\安装"));

  // A second run over existing folders changes nothing and fails nowhere.
  CreateFolderChain(scratch.path() + "\\誠\\安装");
  EXPECT_EQ(Entries(scratch.path() + "\\誠"), std::vector<std::string>{"安装"});
}
}  // namespace
