#pragma once

// The box shown when the wizard window cannot be created.
#include "ui/user_texts.h"

constexpr const char* kStartupFailureText = texts::kStartupFailure;
constexpr const char* kStartupFailureCaption = texts::kErrorCaption;
