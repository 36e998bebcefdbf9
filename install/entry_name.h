#pragma once

#include <string>

// Archive entry names are bytes of the system's ANSI code page, GBK: a byte
// from 0x81 to 0xFE leads a two-byte character whose second byte may be any
// byte from 0x40 up, '\\' (0x5C) included, and is never a separator.
inline bool IsGbkLeadByte(char byte) {
  const unsigned char b = static_cast<unsigned char>(byte);
  return b >= 0x81 && b <= 0xFE;
}

// True when the last character of `path` (read as GBK) is a backslash.
bool EndsWithBackslash(const std::string& path);

// True when `name` names something inside the destination folder: not rooted
// ("/", "\\"), no drive or stream (':'), no empty, "." or ".." component, no
// component ending in a dot or space, no DOS device name (CON, PRN, AUX, NUL,
// COM1-9, LPT1-9, CONIN$, CONOUT$, also with an extension), and no control
// character or wildcard. Folder entries may end in one "/".
bool IsSafeEntryName(const std::string& name);

// Where an entry goes: `destFolder`, one backslash unless it already ends in
// one, then the entry name with every "/" turned into a backslash.
std::string EntryTargetPath(const std::string& destFolder, const std::string& entryName);
