#include "location/space_text.h"

std::string SpaceText(std::int64_t kilobytes) {
  // Division truncates towards zero; negative figures round down, so -1 reads -1MB.
  std::int64_t megabytes = kilobytes / 1024;
  if (kilobytes % 1024 < 0) --megabytes;
  return std::to_string(megabytes) + "MB";
}
