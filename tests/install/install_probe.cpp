// install_probe INSTALLDIR
// Runs the whole installation with the real steps and the embedded blocks
// into INSTALLDIR (which ends in a backslash), as the wizard's worker does,
// and prints what the user would have seen, on one line:
//   notice=none|write|extract|grid finish=0|1
#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <string>

#include "install/install_worker.h"
#include "support/fake_controls.h"
#include "ui/user_texts.h"

namespace {
const char* NoticeName(const RecordingMessageBox& messages) {
  if (messages.shown.empty()) return "none";
  const std::string& text = messages.shown.front().text;
  if (text == texts::kArchiveWriteFailed) return "write";
  if (text == texts::kExtractionFailed) return "extract";
  if (text == texts::kGridRegistrationFailed) return "grid";
  return "other";
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: install_probe INSTALLDIR\\\n");
    return 2;
  }
  FakeControls controls;
  RecordingMessageBox messages;
  int ended = -1;
  InstallWorker({controls, messages, [&](int code) { ended = code; }, argv[1], {}});
  std::printf("notice=%s finish=%d\n", NoticeName(messages), controls.Visible(ControlId::完成打开) ? 1 : 0);
  return 0;
}
