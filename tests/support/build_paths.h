#pragma once

#include <string>

// Test programs see the build tree as drive B: (scripts/wine-prefix.sh), so a
// test can start another program of the build by its Windows path.
// VARLO_BUILD_DIR is the build tree's Linux path.
inline std::string BuildPath(const std::string& linuxPath) {
  const std::string root = VARLO_BUILD_DIR;
  std::string rest = linuxPath.compare(0, root.size(), root) == 0 ? linuxPath.substr(root.size()) : linuxPath;
  for (char& c : rest)
    if (c == '/') c = '\\';
  if (rest.empty() || rest[0] != '\\') rest.insert(rest.begin(), '\\');
  return "B:" + rest;
}
