#pragma once

#include <optional>
#include <string>

// What a shortcut carries besides its target; each is set only when given.
struct ShortcutExtras {
  std::optional<std::string> description;
  std::optional<std::string> arguments;
  std::optional<std::string> workingFolder;
};

// A shortcut file name never exceeds this many bytes, ".lnk" included.
constexpr size_t kShortcutNameLimit = 259;

// The name with ".lnk" appended when its last component (after the last
// backslash, read double-byte-aware) has no "."; otherwise unchanged.
std::string ShortcutFileName(const std::string& name);

// Saves a shell link to `target` (show command SW_SHOW) under
// ShortcutFileName(name), replacing an existing file. False when the link
// cannot be made or saved, or when the file name would exceed
// kShortcutNameLimit bytes. The calling thread must have COM initialised.
bool CreateShortcut(const std::string& name, const std::string& target, const ShortcutExtras& extras = {});
