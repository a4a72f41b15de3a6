#pragma once
// Flags a caller sets before it opens the record editor or the record chooser,
// and the editor's report read after it has closed.
//
// In:  editace (1 = an existing record, 0 = a new one), mazani (1 = delete the
//      chosen record instead of editing it).
// Out: ulozeno (1 after the save button wrote the record), zruseno (1 after the
//      editor was cancelled or a deletion was declined).
// upravovanyzaznam is the number of the record open in the editor in edit mode.
extern int editace;
extern int mazani;
extern int ulozeno;
extern int zruseno;
extern int upravovanyzaznam;
