#pragma once

#include <string>
#include <vector>

// The folders CreateFolderChain walks, in order: the path split at each
// backslash (a byte of 0x80 or above starts a two-byte GBK character whose
// second byte is never a separator), empty pieces kept, no piece after a
// trailing backslash, then joined back piece by piece.
// "D:\Varlo软件\" gives "D:" and "D:\Varlo软件".
std::vector<std::string> FolderChainPrefixes(const std::string& path);

// Creates every folder of FolderChainPrefixes(path) whose attributes cannot be
// read. Silent: a folder that cannot be created shows up later, when a file
// is written into it.
void CreateFolderChain(const std::string& path);
