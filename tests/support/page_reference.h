#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "support/window_picture.h"

// What each page of the wizard looks like, as named samples in a reference
// file committed next to the tests (window client coordinates):
//   point PAGE NAME X Y  R G B
//       one pixel outside any text; matches when each channel is within
//       kChannelTolerance of R G B
//   ink PAGE NAME light|dark  LEFT TOP RIGHT BOTTOM  INK_LEFT INK_TOP INK_RIGHT INK_BOTTOM
//       a text: the box around its ink (light: all channels >= 160, for white
//       text; dark: red <= 96, for dark text on white) within the area LEFT
//       TOP RIGHT BOTTOM (exclusive), matching when each edge is within
//       kInkTolerance; -1 -1 -1 -1 for no ink at all.
// The values after the name or the area are measured: with the environment
// variable VARLO_RECORD_REFERENCES=1 the tests write them, from what the
// window shows, to PATH.recorded instead of comparing
// (tests/support/record-references.sh copies those back).
class PageReference {
 public:
  static constexpr int kChannelTolerance = 8;
  static constexpr int kInkTolerance = 1;

  explicit PageReference(std::string path);
  bool loaded() const { return loaded_; }
  // How `picture` differs from the page's samples, one line per sample that
  // does not match; empty when every sample matches (and when the page has none).
  std::vector<std::string> Compare(const std::string& page, const WindowPicture& picture) const;
  size_t SampleCount(const std::string& page) const;
  // Replaces the page's measured values with those of `picture`, and saves
  // the picture beside the recording as PATH.PAGE.bmp.
  void Record(const std::string& page, const WindowPicture& picture);
  bool SaveRecorded() const;

 private:
  struct Sample {
    std::string kind, page, name;
    bool light = true;
    int x = 0, y = 0;            // point
    int r = 0, g = 0, b = 0;
    RECT area{}, ink{};          // ink
    std::string line;            // comment or blank line, kept as it is
  };
  static RECT MeasureInk(const WindowPicture& picture, const RECT& area, bool light);
  static std::string Describe(const Sample& sample);

  std::string path_;
  bool loaded_ = false;
  std::vector<Sample> samples_;
};

// The tests compare, or, with VARLO_RECORD_REFERENCES=1, record.
bool RecordingReferences();
