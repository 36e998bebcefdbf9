/* A stand-in for one of the application's libraries: a real, loadable DLL
   that names itself. */
#include <windows.h>

__declspec(dllexport) const char* VarloLibraryName(void) { return VARLO_LIBRARY_NAME; }

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)instance;
  (void)reason;
  (void)reserved;
  return TRUE;
}
