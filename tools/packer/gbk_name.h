#pragma once

#include <optional>
#include <string>

// A host file name (UTF-8) as the GBK bytes that Chinese Windows reads entry
// names as; nothing when a character has no GBK form.
std::optional<std::string> Utf8ToGbk(const std::string& utf8);
