#pragma once
// How small a window may get: a layout reckons a wrapped text at fewer lines
// than it takes in a narrow window, and the lists beside it are then squeezed
// to nothing.
class QAbstractItemView;
class QWidget;

namespace kx {

// The list keeps room for one of its rows and its frame, whatever its window's
// size: a row of its first item, or a line of its font with a tick box while it
// is empty. Call it again after the list is filled.
void keepOneRow(QAbstractItemView *view);

// The window's smallest size is as high as its layout needs at its smallest
// width, so that its wrapped texts keep all their lines and nothing else is
// squeezed below its own smallest size. Call it once the window is filled.
void keepWrappedTextsWhole(QWidget *window);

} // namespace kx
