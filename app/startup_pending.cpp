#include "app/startup_pending.h"

namespace pending {

void nastav_slunce_mesic(TForm1 &, const QDateTime &) {} // sun and moon times
void prvninaplnenirychlehospousteni() {}                  // quick launch, first fill
void nactitoolbar(TForm1 &) {}                            // quick-launch buttons
void nejblbudik(TForm1 &, int) {}                         // alarm clock
void prectibudik(TForm1 &) {}                             // alarm clock
void odemknipristartu(TForm1 &) {}                        // password lock
void prectihledani() {}                                   // record search options
bool outlookimport(TForm1 &) { return false; }            // Outlook contact import
void vytvorForm14(TForm1 &) {}                            // all-records list
void vytvorForm34(TForm1 &) {}                            // search options window

} // namespace pending
