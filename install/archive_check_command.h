#pragma once

// extract.exe --check ARCHIVE: checks an application archive as the build
// does and prints one line per problem, then the number of problems. The
// path arrives as UTF-16 and names are read as GBK by code page number, so
// the result is the same whatever the system's code page. Returns the exit
// code: 0 no problem, 1 problems, 2 the archive cannot be opened.
int RunArchiveCheck(const wchar_t* archivePath);
