/*
 * Applies the program's rules to the flags and caption and shows the box through the stored call,
 * shifting the result so that IDOK, which is 1, becomes 0.
 */
#include "ui/message_box.h"

#include "ui/user_texts.h"

unsigned MessageBoxFlags(unsigned flags) {
  return (flags & MB_SYSTEMMODAL) ? flags : (flags | MB_TASKMODAL);
}

const char* MessageBoxCaption(const std::string& caption) {
  return caption.empty() ? texts::kInfoCaption : caption.c_str();
}

int PlatformMessageBox::Show(const std::string& text, const std::string& caption, unsigned flags) {
  return call_(nullptr, text.c_str(), MessageBoxCaption(caption), MessageBoxFlags(flags)) - 1;
}

MessageBoxService& SystemMessageBox() {
  static PlatformMessageBox box;
  return box;
}
