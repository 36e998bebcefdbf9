#pragma once

#include <functional>
#include <string>

#include "install/app_archive_rules.h"

// Shows a name in the caller's output encoding: GBK bytes, or UTF-8 when
// `utf8` says the bytes are UTF-8.
using ShowName = std::function<std::string(const std::string& bytes, bool utf8)>;

// One line in English that says what is wrong and which entry, for the
// build's log and extract.exe --check.
std::string DescribeFinding(const ArchiveFinding& finding, const ShowName& show);
