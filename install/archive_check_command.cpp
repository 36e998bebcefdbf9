/*
 * Command-line front end for CheckAppArchive: it opens the archive through minizip's wide Win32
 * file functions, prints one GBK line per finding and then the number of findings. It returns 0
 * for a clean archive, 2 when the archive cannot be opened and 1 otherwise.
 */
#include "install/archive_check_command.h"

#include <windows.h>

#include <unzip.h>
// After unzip.h, which brings the declarations it builds on.
#include <iowin32.h>

#include <cstdio>
#include <string>

#include "install/archive_check.h"
#include "install/archive_finding_text.h"

namespace {

// Windows code page 936, used for GBK in both directions.
constexpr UINT kGbk = 936;

std::wstring Wide(const std::string& bytes, UINT codePage) {
  const int length = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), &wide[0], length);
  return wide;
}

std::string Gbk(const std::wstring& wide) {
  const int length =
      WideCharToMultiByte(kGbk, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) {
    WideCharToMultiByte(kGbk, 0, wide.data(), static_cast<int>(wide.size()), &bytes[0], length, nullptr, nullptr);
  }
  return bytes;
}

// Lines are GBK. A console shows them through UTF-16, whatever its code page;
// a file or pipe gets the GBK bytes.
void PrintLine(const std::string& gbk) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode;
  // GetConsoleMode succeeds only for a console handle, so redirected output takes the printf
  // branch.
  if (GetConsoleMode(out, &mode)) {
    const std::wstring wide = Wide(gbk + "\r\n", kGbk);
    DWORD written;
    WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  } else {
    std::printf("%s\n", gbk.c_str());
    std::fflush(stdout);
  }
}

// Names flagged or detected as UTF-8 are converted to GBK so that every printed line is in one
// encoding.
std::string ShowGbk(const std::string& bytes, bool utf8) { return utf8 ? Gbk(Wide(bytes, CP_UTF8)) : bytes; }

}  // namespace

int RunArchiveCheck(const wchar_t* archivePath) {
  zlib_filefunc64_def io;
  fill_win32_filefunc64W(&io);
  const ArchiveCheck check = CheckAppArchive(archivePath, io);
  for (const ArchiveFinding& f : check.findings) PrintLine(DescribeFinding(f, ShowGbk));
  PrintLine(std::to_string(check.findings.size()));
  // CannotOpen is only ever the sole finding, so checking the first one is enough.
  if (!check.findings.empty() && check.findings.front().fault == ArchiveFault::CannotOpen) return 2;
  return check.findings.empty() ? 0 : 1;
}
