#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/page_reference.h"

// Compares one page of the window with the reference, or records it
// (VARLO_RECORD_REFERENCES=1); the caller saves the recording at the end.
inline void ExpectPageAsRecorded(PageReference& reference, const std::string& page, const WindowPicture& picture) {
  ASSERT_TRUE(reference.loaded()) << "no reference file";
  ASSERT_GT(reference.SampleCount(page), 0u) << "the reference has no samples of page " << page;
  if (RecordingReferences()) {
    reference.Record(page, picture);
    return;
  }
  for (const std::string& difference : reference.Compare(page, picture)) ADD_FAILURE() << difference;
}
