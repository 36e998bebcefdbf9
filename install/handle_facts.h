#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// What a handle says about the file or folder it was opened on. Links are
// recognised two ways, because Windows and Wine show them differently:
// Windows marks a link opened with FILE_FLAG_OPEN_REPARSE_POINT with the
// reparse attribute; Wine opens the link's target whatever the flags, but
// its final path then names the target, and a folder link shows the
// reparse attribute when asked by path.

// The handle's final path (links resolved), or nothing.
std::optional<std::wstring> FinalPath(HANDLE handle);

// Whole paths compared the way Windows compares names: ignoring case.
bool SamePath(const std::wstring& a, const std::wstring& b);

// `folder` and `name` joined by one backslash (GBK-aware: a trailing trail
// byte 0x5C is no backslash).
std::string JoinPath(const std::string& folder, std::string_view name);
std::wstring JoinPath(const std::wstring& folder, std::string_view name);

struct HandleFacts {
  DWORD attributes = 0;
  DWORD links = 0;  // hard links to the same file
  bool IsFolder() const { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
  bool IsReparsePoint() const { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }
};
std::optional<HandleFacts> FactsOf(HANDLE handle);

// Which file a handle is open on: its volume and index. Slow under Wine (it
// asks for the volume's serial number), so it is kept for the few files that
// are opened a second time.
struct FileIdentity {
  DWORD volume = 0;
  ULONGLONG index = 0;
  bool operator==(const FileIdentity& other) const { return volume == other.volume && index == other.index; }
};
std::optional<FileIdentity> IdentityOf(HANDLE handle);

// True when `handle` carries no reparse attribute and its final path is
// `expectedFinal`.
bool ResolvesTo(HANDLE handle, const std::wstring& expectedFinal);

// The same, and the name `path` it was opened on shows no reparse attribute
// either: the object of that name itself, and no link.
bool IsPlainObjectAt(HANDLE handle, const std::string& path, const std::wstring& expectedFinal);
