/* A DLL with an export, but no DllRegisterServer: not a grid control. */
__declspec(dllexport) int VarloFixture(void) { return 1; }
