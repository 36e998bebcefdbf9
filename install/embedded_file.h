#pragma once

#include <initializer_list>
#include <string>

#include "payload/embedded_block.h"

// Writes the data bytes of each block, in order, to `path`, replacing an
// existing file (never the 8-byte block header; blocks with a count of 0 or
// less add nothing). Creates no folders. False when the path is empty, the
// file cannot be created, or a write or the close fails.
bool WriteEmbeddedFile(const std::string& path, std::initializer_list<const EmbeddedBlock*> blocks);
