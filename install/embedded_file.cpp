/*
 * Appends embedded blocks' data to a handle one after another and stops at the first write that
 * fails, leaving earlier blocks written.
 */
#include "install/embedded_file.h"

#include "install/unique_handle.h"

Status WriteBlocks(HANDLE file, std::initializer_list<const EmbeddedBlock*> blocks) {
  for (const EmbeddedBlock* block : blocks) {
    if (block == nullptr || block->count <= 0) continue;
    if (!WriteAll(file, block->Data(), static_cast<size_t>(block->count))) {
      return LastErrorFailure(FailureKind::WriteFailed);
    }
  }
  return {};
}
