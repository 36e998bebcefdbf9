#pragma once

#include <windows.h>

#include <initializer_list>

#include "install/install_failure.h"
#include "payload/embedded_block.h"

// Writes the data bytes of each block, in order, through `file` (never the
// 8-byte block header; blocks with a count of 0 or less add nothing).
Status WriteBlocks(HANDLE file, std::initializer_list<const EmbeddedBlock*> blocks);
