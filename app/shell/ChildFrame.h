#pragma once
// A child window of the main window with a fixed border: neither resized,
// maximised nor minimised by the user. Called when the window has been put
// into its frame, before the frame is shown.

class QWidget;

namespace ChildFrame {
void makeFixed(QWidget* window);
}  // namespace ChildFrame
