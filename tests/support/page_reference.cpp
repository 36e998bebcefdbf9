/*
 * Loads a reference file of named samples and checks one page of a WindowPicture against them, or
 * overwrites their measured values and writes the whole file back out. Samples are kept in file
 * order, and lines that are not samples are kept word for word, so SaveRecorded reproduces
 * comments and blank lines. Compare and Record measure with the same MeasureInk, so a recorded
 * file matches the picture it was recorded from.
 */
#include "support/page_reference.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
// Both bounds are inclusive: 200 against 207 with a tolerance of 8 matches, while 200 against 209
// does not.
bool Within(int actual, int expected, int tolerance) { return std::abs(actual - expected) <= tolerance; }

// Prints the four edges separated by spaces, the same form the file uses for an area or an ink
// box.
std::string Box(const RECT& r) {
  std::ostringstream out;
  out << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom;
  return out.str();
}
}  // namespace

// Only the exact value "1" turns recording on; any other value, or no value, means compare.
bool RecordingReferences() {
  const char* value = std::getenv("VARLO_RECORD_REFERENCES");
  return value && std::string(value) == "1";
}

PageReference::PageReference(std::string path) : path_(std::move(path)) {
  std::ifstream in(path_, std::ios::binary);
  // A missing file leaves no samples and loaded_ false.
  loaded_ = static_cast<bool>(in);
  std::string line;
  while (std::getline(in, line)) {
    // Drops a trailing carriage return so files with CRLF line endings parse the same way.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Sample sample;
    std::istringstream fields(line);
    fields >> sample.kind;
    if (sample.kind == "point") {
      fields >> sample.page >> sample.name >> sample.x >> sample.y >> sample.r >> sample.g >> sample.b;
    } else if (sample.kind == "ink") {
      std::string tone;
      fields >> sample.page >> sample.name >> tone;
      sample.light = tone == "light";
      fields >> sample.area.left >> sample.area.top >> sample.area.right >> sample.area.bottom;
      fields >> sample.ink.left >> sample.ink.top >> sample.ink.right >> sample.ink.bottom;
    } else {
      // Any other first word, a blank line included, makes the line a kept line rather than a
      // sample.
      sample.kind.clear();
      sample.line = line;
    }
    // A sample line whose fields fail to parse marks the whole reference as not loaded; the broken
    // sample is still stored.
    if (!sample.kind.empty() && !fields) loaded_ = false;  // a malformed line fails every comparison
    samples_.push_back(sample);
  }
}

// Scans the area with right and bottom excluded and returns the inclusive box around the ink
// pixels. Light ink needs all three channels at 160 or more; dark ink tests only red at 96 or
// less. Ink at (10,5) and (14,7) gives 10 5 14 7, and no ink gives -1 -1 -1 -1.
RECT PageReference::MeasureInk(const WindowPicture& picture, const RECT& area, bool light) {
  RECT ink{-1, -1, -1, -1};
  bool found = false;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const COLORREF c = picture.Pixel(x, y);
      const bool isInk = light ? (GetRValue(c) >= 160 && GetGValue(c) >= 160 && GetBValue(c) >= 160)
                               : GetRValue(c) <= 96;
      if (!isInk) continue;
      // The first ink pixel seeds the box so that the -1 starting values never take part in min or
      // max.
      if (!found) ink = RECT{x, y, x, y};
      found = true;
      ink.left = std::min<LONG>(ink.left, x);
      ink.top = std::min<LONG>(ink.top, y);
      ink.right = std::max<LONG>(ink.right, x);
      ink.bottom = std::max<LONG>(ink.bottom, y);
    }
  }
  return ink;
}

// Writes a sample in the same layout the constructor parses, so a saved recording can be loaded
// again.
std::string PageReference::Describe(const Sample& s) {
  std::ostringstream out;
  if (s.kind == "point")
    out << "point " << s.page << ' ' << s.name << ' ' << s.x << ' ' << s.y << "  " << s.r << ' ' << s.g << ' ' << s.b;
  else
    out << "ink " << s.page << ' ' << s.name << ' ' << (s.light ? "light" : "dark") << "  " << Box(s.area) << "  "
        << Box(s.ink);
  return out.str();
}

std::vector<std::string> PageReference::Compare(const std::string& page, const WindowPicture& picture) const {
  std::vector<std::string> differences;
  // When the reference did not load, the result is a single difference line, so every comparison
  // fails.
  if (!loaded_) return {"reference " + path_ + " missing or malformed"};
  for (const Sample& s : samples_) {
    if (s.page != page || s.kind.empty()) continue;
    std::ostringstream seen;
    if (s.kind == "point") {
      const COLORREF c = picture.Pixel(s.x, s.y);
      if (Within(GetRValue(c), s.r, kChannelTolerance) && Within(GetGValue(c), s.g, kChannelTolerance) &&
          Within(GetBValue(c), s.b, kChannelTolerance))
        continue;
      seen << int(GetRValue(c)) << ' ' << int(GetGValue(c)) << ' ' << int(GetBValue(c));
    } else {
      const RECT ink = MeasureInk(picture, s.area, s.light);
      if (Within(ink.left, s.ink.left, kInkTolerance) && Within(ink.top, s.ink.top, kInkTolerance) &&
          Within(ink.right, s.ink.right, kInkTolerance) && Within(ink.bottom, s.ink.bottom, kInkTolerance))
        continue;
      seen << Box(ink);
    }
    differences.push_back(Describe(s) + "  but the window shows " + seen.str());
  }
  return differences;
}

size_t PageReference::SampleCount(const std::string& page) const {
  size_t count = 0;
  // The bool adds 0 or 1; kept lines have an empty kind and never count.
  for (const Sample& s : samples_) count += !s.kind.empty() && s.page == page;
  return count;
}

void PageReference::Record(const std::string& page, const WindowPicture& picture) {
  // The picture is saved even when the page has no samples.
  picture.SaveBmp(path_ + "." + page + ".bmp");  // to look at before committing
  for (Sample& s : samples_) {
    if (s.page != page || s.kind.empty()) continue;
    if (s.kind == "point") {
      const COLORREF c = picture.Pixel(s.x, s.y);
      s.r = GetRValue(c), s.g = GetGValue(c), s.b = GetBValue(c);
    } else {
      s.ink = MeasureInk(picture, s.area, s.light);
    }
  }
}

// Writes to PATH.recorded and leaves the reference file itself untouched; the return value is
// false if any write failed.
bool PageReference::SaveRecorded() const {
  std::ofstream out(path_ + ".recorded", std::ios::binary);
  for (const Sample& s : samples_) out << (s.kind.empty() ? s.line : Describe(s)) << '\n';
  return static_cast<bool>(out);
}
