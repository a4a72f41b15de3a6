// Window texts (zmenjazyk): the loaded UI texts applied to the main window (Form1), Form2 and Form34.
#pragma once
// Applying the loaded UI texts to the main window and the two windows that live
// as long as it does (the name-day search Form2 and the search options Form34).
// Controls are found by objectName below the given window, so a control that a
// window does not have yet is simply skipped.
class QWidget;

// dnytydne, dnytydne2pad and mesice2pad from their slots of uitexty.
void copyWeekdayAndMonthNames();

// The main window's group boxes, labels, buttons, menu items and tool-button hints.
void applyMainWindowTexts(QWidget *form1);
// The name-day search window: caption, group box, label, radio buttons, buttons.
void applyNameDaySearchTexts(QWidget *form2);
// The search options window: caption, group box, check boxes, buttons.
void applySearchOptionsTexts(QWidget *form34);

// The arrays, then each window that is given (nullptr is skipped). The caller
// follows with the edition texts (zmennapisy).
void zmenjazyk(QWidget *form1, QWidget *form2, QWidget *form34);
