#pragma once
// Steps of the start-up and of the main window's show that other parts of the
// program carry out. Until a part lands, its step is an empty routine here, so
// that the start-up keeps its order; the call sites in tform1_start.cpp and
// main.cpp switch to the real routine when it comes.
#include <QDateTime>

class TForm1;

namespace pending {

// Sun and moon: today's times into the main window (nastav_slunce_mesic, mode 0).
void nastav_slunce_mesic(TForm1 &form, const QDateTime &when);
// Quick launch: the first fill of the list while the key Software\Vrok\rs38 is missing.
void prvninaplnenirychlehospousteni();
// Quick launch: the buttons from the registry (nactitoolbar).
void nactitoolbar(TForm1 &form);
// Alarm clock: the nearest alarm (nejblbudik with 0, then prectibudik).
void nejblbudik(TForm1 &form, int mode);
void prectibudik(TForm1 &form);
// Password lock: the unlock dialog Form42, shown modally and freed. Its "end the
// program" calls TForm1::ukoncitprogram().
void odemknipristartu(TForm1 &form);
// Search options into Form34 (prectihledani).
void prectihledani();
// Outlook contacts into outlook.ini; false when there were none to read.
bool outlookimport(TForm1 &form);
// The long-lived windows after Form2: the all-records list Form14 and the search
// options Form34.
void vytvorForm14(TForm1 &form);
void vytvorForm34(TForm1 &form);

} // namespace pending
