#pragma once

#include <string>
#include <vector>

// What keeps a file from serving as the grid control: the wizard copies it
// into the system folder and has regsvr32 call its DllRegisterServer, so it
// must be a PE DLL for the wizard's own architecture (32 or 64 bits) that
// exports that function by name. Empty when it is one.
std::vector<std::string> CheckControlFile(const std::string& bytes, int bits);
