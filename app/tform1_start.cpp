/*
 * FormCreate and FormShow, the main window's start-up and show steps.
 */
#include "app/tform1.h"

void TForm1::FormCreate() {}

void TForm1::FormShow() {}
