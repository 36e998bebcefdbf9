/*
 * Lists the folders leading to a path and creates the missing ones, parents first, in the order
 * FolderChainPrefixes returns them.
 */
#include "install/folder_chain.h"

#include <windows.h>

#include "install/gbk_text.h"

std::vector<std::string> FolderChainPrefixes(const std::string& path) {
  std::vector<std::string> prefixes;
  bool endsInSeparator = false;
  gbk::ForEachChar(
      path,
      [&](size_t at, size_t length) {
        // This keeps only the last character's verdict. "D:\A" yields "D:" here and the whole path
        // below; "D:\A\" yields "D:" and "D:\A" and nothing more.
        endsInSeparator = length == 1 && path[at] == '\\';
        if (endsInSeparator) prefixes.push_back(path.substr(0, at));
      },
      gbk::PairRule::FolderChain);
  if (!path.empty() && !endsInSeparator) prefixes.push_back(path);
  return prefixes;
}

void CreateFolderChain(const std::string& path) {
  for (const std::string& prefix : FolderChainPrefixes(path)) {
    if (GetFileAttributesA(prefix.c_str()) == INVALID_FILE_ATTRIBUTES) CreateDirectoryA(prefix.c_str(), nullptr);
  }
}
