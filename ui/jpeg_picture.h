#pragma once

#include "ui/gdi_handles.h"

// Decodes a baseline JPEG held as an RCDATA resource of this module into a
// 24-bit bitmap, once; the bitmap is reused for every repaint. An empty
// Bitmap when the resource is missing or does not decode.
Bitmap LoadJpegResource(const char* name);

// The same for JPEG bytes in memory; width and height receive the picture size.
Bitmap DecodeJpeg(const unsigned char* data, size_t size, int* width = nullptr, int* height = nullptr);

// Bytes of an RCDATA resource of this module (nullptr, 0 when missing).
const unsigned char* ResourceBytes(const char* name, size_t* size);
