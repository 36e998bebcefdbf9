#include "install/entry_name.h"

#include <cctype>
#include <cstring>

#include "install/gbk_text.h"

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Bytes that Windows does not take in a file name, or reads specially.
bool IsReservedByte(char c) { return std::strchr(":<>\"|?*", c) != nullptr; }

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

std::optional<EntryName> ParseEntryName(std::string_view name) {
  if (name.empty() || IsSeparator(name[0]) || !gbk::IsWellFormed(name)) return std::nullopt;
  EntryName parsed;
  parsed.components.emplace_back();
  bool reserved = false;
  gbk::ForEachChar(name, [&](size_t at, size_t length) {
    if (length == 1 && IsSeparator(name[at])) {
      parsed.components.emplace_back();
    } else {
      reserved = reserved || (length == 1 && IsReservedByte(name[at]));
      parsed.components.back().append(name.substr(at, length));
    }
  });
  if (reserved) return std::nullopt;
  // A folder entry's closing "/" leaves one empty component behind.
  if (parsed.components.size() > 1 && parsed.components.back().empty() && name.back() == '/') {
    parsed.components.pop_back();
    parsed.folder = true;
  }
  for (const std::string& component : parsed.components) {
    if (!IsSafeComponent(component)) return std::nullopt;
  }
  return parsed;
}
