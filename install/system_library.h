#pragma once

#include <windows.h>

// Loads a library of the Windows system folder by its full path, so a DLL of
// the same name beside the program (say in a Downloads folder) is never picked
// up. The library stays loaded for the life of the process. nullptr when it
// cannot be loaded.
HMODULE SystemLibrary(const char* fileName);

// A function of a system library looked up by name; nullptr when missing.
// T is the function's pointer type, e.g. decltype(&CoInitialize).
template <typename T>
T SystemFunction(const char* library, const char* name) {
  HMODULE module = SystemLibrary(library);
  if (!module) return nullptr;
  return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
