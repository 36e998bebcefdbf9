#include "install/embedded_file.h"

#include <windows.h>

#include "install/file_handle.h"

bool WriteEmbeddedFile(const std::string& path, std::initializer_list<const EmbeddedBlock*> blocks) {
  if (path.empty()) return false;
  FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  for (const EmbeddedBlock* block : blocks) {
    if (block == nullptr || block->count <= 0) continue;
    if (!WriteAll(file.get(), block->Data(), static_cast<size_t>(block->count))) return false;
  }
  return file.Close();
}
