// accessibleComboBoxes: a combo box given an accessible name is read by that name.
#pragma once
// Qt reads a combo box on Linux by its chosen item and leaves its caption to a
// label that has the box as its buddy: one label for one box. Where one caption
// stands over several lists (a day, a month and a year), each list is given an
// accessible name, and a screen reader must hear it: once this is called, a
// list-only combo box with an accessible name is read by that name, one
// without by its chosen item as before; its chosen item is its value, its
// pop-up list its one child and "show menu" its action, as in Qt's own reading.
// Call it before the boxes are made: Qt keeps the reading a box first got.

namespace kx {

// Installs the reading for the whole program (the start does, and so does the
// record editor, for the tests that make it alone); calling it again does nothing.
void readComboBoxesByTheirNames();

} // namespace kx
