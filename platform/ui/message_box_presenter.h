// The message boxes' window layer: shows each box of kx::MessageBoxes as a QMessageBox.
#pragma once

namespace kx {
// Called once by the program before its first window.
void installMessageBoxPresenter();
} // namespace kx
