#pragma once

#include <functional>

// Carries work from any thread to the user-interface thread and waits until it
// is done. Served by the UI thread's message retrieval, also inside a message
// box or the folder chooser that the UI thread runs.
namespace ui_thread {

// Call once on the UI thread, before any other thread starts.
bool Start();
bool IsCurrent();
// Runs `work` on the UI thread (directly when called there). Returns false,
// without running it, when the UI thread no longer serves requests.
bool Run(const std::function<void()>& work);

}  // namespace ui_thread
