/*
 * Defines the shared UI text table, the language number, the weekday and month name arrays and the
 * place values as globals.
 */
#include "texts/uitexty.h"

QString uitexty[kUiTextSlots];
int cislojazyka = 1;
QString dnytydne[8];
QString dnytydne2pad[8];
QString mesice2pad[13];
int vybranemisto = 47, prvnimisto = 1, poslednimisto = 72, sirkastupne = 50, sirkaminuty = 5, delkastupne = -14,
    delkaminuty = 25;
