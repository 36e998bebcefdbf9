#include "install/folder_chain.h"

#include <windows.h>

#include "install/ansi_text.h"

std::vector<std::string> FolderChainPrefixes(const std::string& path) {
  std::vector<std::string> prefixes;
  bool endsInSeparator = false;
  for (size_t i = 0; i < path.size(); ++i) {
    endsInSeparator = false;
    if (StartsDoubleByte(path[i])) {
      ++i;  // the second byte may equal '\\' and is not a separator
    } else if (path[i] == '\\') {
      prefixes.push_back(path.substr(0, i));
      endsInSeparator = true;
    }
  }
  if (!path.empty() && !endsInSeparator) prefixes.push_back(path);
  return prefixes;
}

void CreateFolderChain(const std::string& path) {
  for (const std::string& prefix : FolderChainPrefixes(path)) {
    if (GetFileAttributesA(prefix.c_str()) == INVALID_FILE_ATTRIBUTES) CreateDirectoryA(prefix.c_str(), nullptr);
  }
}
