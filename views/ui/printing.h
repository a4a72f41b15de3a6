#pragma once
// Printing of the month calendar and the planner: the print dialog before a list
// is printed, and the preview of the planner's month from which the user prints.
#include "platform/flow_report.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace kx {

// The print dialog, then the report on the chosen printer. False when the user
// cancelled or the printer could not be painted on (that is reported).
bool printFlowReport(QWidget *parent, const FlowReport &report, const QString &jobTitle);
// The month's lines in a preview window on A4 (10 mm margins); false when nothing
// could be painted (reported).
bool previewPlannerMonth(QWidget *parent, const QStringList &lines, const QString &title);

// Tests: stands in for the print dialog (true = print on the printer given) and
// for the preview window (it may point the printer at a file before the pages are painted).
std::function<bool(QPrinter &)> &printDialogStandIn();
std::function<void(QPrinter &)> &previewStandIn();

} // namespace kx
