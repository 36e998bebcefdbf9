/*
 * Reads facts from an open handle (final path, attributes, link count and file identity) and
 * builds link checks from them. IsPlainObjectAt adds a by-name attribute test on top of
 * ResolvesTo, and ResolvesTo adds the final path on top of FactsOf. Each check fails as soon as
 * any query fails.
 */
#include "install/handle_facts.h"

#include <vector>

#include "install/ansi_text.h"
#include "install/gbk_text.h"

std::optional<std::wstring> FinalPath(HANDLE handle) {
  std::vector<wchar_t> buffer(MAX_PATH + 1);
  for (;;) {
    // A return at least as large as the buffer is the size needed, not a length, so the buffer
    // grows to it and the call repeats; zero is a failure.
    const DWORD length = GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return std::nullopt;
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(length + 1);
  }
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
  // The comparison is ordinal with case ignored, with no locale-dependent rules.
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

std::string JoinPath(const std::string& folder, std::string_view name) {
  std::string path = folder;
  // An empty folder gets no separator, so "" and "x" give "x", and "D:\" and "x" give "D:\x".
  if (!path.empty() && !gbk::EndsWithBackslash(path)) path += '\\';
  return path.append(name);
}

std::wstring JoinPath(const std::wstring& folder, std::string_view name) {
  std::wstring path = folder;
  if (!path.empty() && path.back() != L'\\') path += L'\\';
  return path + WideFromAnsi(std::string(name));
}

std::optional<HandleFacts> FactsOf(HANDLE handle) {
  // The attribute query carries the handle's own reparse attribute, where the
  // system reports it there.
  FILE_ATTRIBUTE_TAG_INFO tag;
  FILE_STANDARD_INFO standard;
  if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) ||
      !GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard))
    return std::nullopt;
  HandleFacts facts;
  // The directory bit comes from the standard query and is merged into the tag query's attributes.
  facts.attributes = tag.FileAttributes | (standard.Directory ? FILE_ATTRIBUTE_DIRECTORY : 0);
  facts.links = standard.NumberOfLinks;
  return facts;
}

std::optional<FileIdentity> IdentityOf(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info)) return std::nullopt;
  // The 64-bit index is built from its two halves: high 0x1 and low 0x2 give 0x100000002.
  return FileIdentity{info.dwVolumeSerialNumber, static_cast<ULONGLONG>(info.nFileIndexHigh) << 32 | info.nFileIndexLow};
}

bool ResolvesTo(HANDLE handle, const std::wstring& expectedFinal) {
  const std::optional<HandleFacts> facts = FactsOf(handle);
  if (!facts || facts->IsReparsePoint()) return false;
  const std::optional<std::wstring> final = FinalPath(handle);
  return final && SamePath(*final, expectedFinal);
}

bool IsPlainObjectAt(HANDLE handle, const std::string& path, const std::wstring& expectedFinal) {
  const DWORD byName = GetFileAttributesA(path.c_str());
  // The name is asked first because on Wine a folder link shows its reparse attribute only by
  // path. A name whose attributes cannot be read counts as not plain.
  if (byName == INVALID_FILE_ATTRIBUTES || (byName & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
  return ResolvesTo(handle, expectedFinal);
}
