/* A DLL of a name the wizard never asks for, planted beside a program: an
   elevated installer must not load such a thing by name. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)instance;
  (void)reason;
  (void)reserved;
  return TRUE;
}
