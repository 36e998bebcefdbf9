#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An archive entry name read as GBK and split into its components. A folder
// entry's name ends in "/".
struct EntryName {
  std::vector<std::string> components;
  bool folder = false;
};

// The name's components when it names something inside the destination
// folder; nothing otherwise. Refused: the empty name, a rooted one ("/" or
// "\\" first), bytes that are no whole GBK characters (gbk::IsWellFormed:
// control bytes, 0xFF, a lead byte without its trail byte), a drive or stream
// (':'), an empty, "." or ".." component, a component ending in a dot or space,
// a DOS device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, CONIN$, CONOUT$,
// also with an extension), and the wildcards and quotes <>"|?*. Both "/" and
// "\\" separate components; a trail byte 0x5C does not. The components are
// all the extraction ever joins to a folder (FolderTree, NewFile), so no
// unchecked name can reach a path.
std::optional<EntryName> ParseEntryName(std::string_view name);
