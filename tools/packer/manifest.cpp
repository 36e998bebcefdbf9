#include "manifest.h"

#include <cstdio>
#include <fstream>

std::string WriteManifest(const std::string& path, const std::vector<PackEntry>& entries) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const PackEntry& e : entries) {
    out << "{\"";
    for (unsigned char c : e.name) {
      char hex[8];
      // Each escape ends its own literal piece so a following hex digit is not swallowed.
      std::snprintf(hex, sizeof hex, "\\x%02x\" \"", c);
      out << hex;
    }
    out << "\", " << (e.folder ? "true" : "false") << ", " << e.size << "ULL},  // " << e.utf8Name << "\n";
  }
  out.close();
  return out ? std::string() : "cannot write " + path;
}
