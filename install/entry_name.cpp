#include "install/entry_name.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Characters that Windows does not take in a file name, or reads specially.
bool IsForbiddenByte(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return b < 0x20 || std::strchr(":<>\"|?*", c) != nullptr;
}

// Windows opens these devices whatever the folder and whatever the extension.
bool IsDeviceName(const std::string& component) {
  std::string base = component.substr(0, component.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CONIN$" || base == "CONOUT$") {
    return true;
  }
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) && base[3] >= '1' &&
         base[3] <= '9';
}

bool IsSafeComponent(const std::string& component) {
  if (component.empty()) return false;
  const char last = component.back();
  // A trailing dot or space is dropped by Windows, so "a." and "a " would be
  // "a", and "." and ".." are caught here too.
  if (last == '.' || last == ' ') return false;
  return !IsDeviceName(component);
}

}  // namespace

bool EndsWithBackslash(const std::string& path) {
  bool last = false;
  for (size_t i = 0; i < path.size(); ++i) {
    last = path[i] == '\\';
    if (IsGbkLeadByte(path[i])) ++i;
  }
  return last;
}

bool IsSafeEntryName(const std::string& name) {
  if (name.empty() || IsSeparator(name[0])) return false;
  std::vector<std::string> components(1);
  for (size_t i = 0; i < name.size(); ++i) {
    if (IsGbkLeadByte(name[i]) && i + 1 < name.size()) {
      components.back() += name.substr(i, 2);
      ++i;
    } else if (IsSeparator(name[i])) {
      components.emplace_back();
    } else if (IsForbiddenByte(name[i])) {
      return false;
    } else {
      components.back() += name[i];
    }
  }
  // A folder entry's closing "/" leaves one empty component behind.
  if (components.size() > 1 && components.back().empty() && name.back() == '/') components.pop_back();
  for (const std::string& component : components) {
    if (!IsSafeComponent(component)) return false;
  }
  return true;
}

std::string EntryTargetPath(const std::string& destFolder, const std::string& entryName) {
  std::string target = destFolder;
  if (!EndsWithBackslash(target)) target += '\\';
  for (size_t i = 0; i < entryName.size(); ++i) {
    if (IsGbkLeadByte(entryName[i]) && i + 1 < entryName.size()) {
      target += entryName.substr(i, 2);
      ++i;
    } else {
      target += entryName[i] == '/' ? '\\' : entryName[i];
    }
  }
  return target;
}
