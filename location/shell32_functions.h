#pragma once

#include <windows.h>
#include <shlobj.h>

// The shell functions this folder uses, resolved once by name from the system
// folder's shell32.dll (SystemLibrary), never from a DLL beside the wizard.
// A function that cannot be found is null.
struct Shell32Functions {
  PIDLIST_ABSOLUTE(WINAPI* SHBrowseForFolderA)(LPBROWSEINFOA) = nullptr;
  BOOL(WINAPI* SHGetPathFromIDListA)(PCIDLIST_ABSOLUTE, LPSTR) = nullptr;
  PIDLIST_ABSOLUTE(WINAPI* ILCreateFromPathA)(PCSTR) = nullptr;
  HRESULT(WINAPI* SHOpenFolderAndSelectItems)(PCIDLIST_ABSOLUTE, UINT, PCUITEMID_CHILD_ARRAY, DWORD) = nullptr;
  void(WINAPI* ILFree)(PIDLIST_RELATIVE) = nullptr;
};

const Shell32Functions& Shell32();

// Owns an item identifier list from the shell and frees it with ILFree
// (CoTaskMemFree when there is none: an item list is task memory).
class ItemIdList {
 public:
  ItemIdList(const Shell32Functions& shell, PIDLIST_ABSOLUTE list) : shell_(shell), list_(list) {}
  ~ItemIdList();
  ItemIdList(const ItemIdList&) = delete;
  ItemIdList& operator=(const ItemIdList&) = delete;
  PIDLIST_ABSOLUTE get() const { return list_; }
  explicit operator bool() const { return list_ != nullptr; }

 private:
  const Shell32Functions& shell_;
  PIDLIST_ABSOLUTE list_;
};
