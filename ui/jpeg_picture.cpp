/*
 * Decodes JPEG bytes with libjpeg straight into a top-down 24-bit DIB section and wraps it in a
 * Bitmap. ResourceBytes finds the bytes among this module's RCDATA resources for LoadJpegResource.
 * libjpeg's fatal errors jump back through setjmp into DecodeToDib, which then tears down the
 * decoder and returns null.
 */
#include "ui/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  jmp_buf escape;
};

void OnJpegError(j_common_ptr info) {
  // Replaces libjpeg's default error exit, which ends the process, with a jump back to the setjmp
  // point.
  longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// Kept free of C++ objects with destructors: libjpeg reports errors by longjmp.
HBITMAP DecodeToDib(const unsigned char* data, size_t size, int* width, int* height) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  HBITMAP bitmap = nullptr;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnJpegError;
  // A failing libjpeg call lands here with a nonzero value; the decoder is destroyed and any
  // bitmap made so far is deleted.
  if (setjmp(errors.escape)) {
    jpeg_destroy_decompress(&info);
    if (bitmap) DeleteObject(bitmap);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGR;  // the byte order of a 24-bit DIB
  jpeg_start_decompress(&info);

  BITMAPINFO header{};
  header.bmiHeader.biSize = sizeof(header.bmiHeader);
  header.bmiHeader.biWidth = static_cast<LONG>(info.output_width);
  header.bmiHeader.biHeight = -static_cast<LONG>(info.output_height);  // top-down rows
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 24;
  header.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap = CreateDIBSection(nullptr, &header, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  // DIB rows are padded to a multiple of 4 bytes: a width of 10 gives 30 bytes of pixels in a
  // 32-byte row.
  const size_t stride = (info.output_width * 3 + 3) & ~size_t{3};
  while (info.output_scanline < info.output_height) {
    // Each scanline is decoded straight into its own DIB row, so no copy is needed.
    JSAMPROW row = static_cast<JSAMPROW>(bits) + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  if (width) *width = static_cast<int>(info.output_width);
  if (height) *height = static_cast<int>(info.output_height);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return bitmap;
}

}  // namespace

Bitmap DecodeJpeg(const unsigned char* data, size_t size, int* width, int* height) {
  // Empty input gives an empty Bitmap without starting libjpeg.
  if (!data || size == 0) return Bitmap();
  return Bitmap(DecodeToDib(data, size, width, height));
}

const unsigned char* ResourceBytes(const char* name, size_t* size) {
  *size = 0;
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(module, name, MAKEINTRESOURCEA(10) /* RT_RCDATA */);
  if (!found) return nullptr;
  HGLOBAL loaded = LoadResource(module, found);
  if (!loaded) return nullptr;
  *size = SizeofResource(module, found);
  // A locked resource needs no unlock or free; the pointer stays valid while the module is loaded.
  return static_cast<const unsigned char*>(LockResource(loaded));
}

Bitmap LoadJpegResource(const char* name) {
  size_t size = 0;
  const unsigned char* data = ResourceBytes(name, &size);
  return DecodeJpeg(data, size);
}
