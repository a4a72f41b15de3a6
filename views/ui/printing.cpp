/*
 * Runs two print paths: a flow report goes through a print dialog to the printer, and the
 * planner's month goes through a print preview whose paint requests draw it. Each path builds a
 * high-resolution printer with the shared report page layout. Each dialog can be replaced by a
 * function kept in a function-local static, which is called instead whenever it is set. A paint
 * call that returns zero shows one error box and makes the result false.
 */
#include "views/ui/printing.h"

#include "platform/message_boxes.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/planner_printout.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace kx {

// Returned by reference so callers can assign or clear the function; while it is empty, the real
// QPrintDialog runs.
std::function<bool(QPrinter &)> &printDialogStandIn() {
    static std::function<bool(QPrinter &)> standIn;
    return standIn;
}
std::function<void(QPrinter &)> &previewStandIn() {
    static std::function<void(QPrinter &)> standIn;
    return standIn;
}

bool printFlowReport(QWidget *parent, const FlowReport &report, const QString &jobTitle) {
    QPrinter printer(QPrinter::HighResolution);
    setReportPageLayout(printer);
    printer.setCopyCount(1);
    bool accepted;
    // When set, the function alone decides acceptance and may adjust the printer before painting.
    if (printDialogStandIn()) {
        accepted = printDialogStandIn()(printer);
    } else {
        QPrintDialog dialog(&printer, parent);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return false;
    printer.setDocName(jobTitle);
    // A zero from paintFlowReport counts as nothing painted; the error is shown here, so callers
    // only see false.
    if (paintFlowReport(report, printer) == 0) {
        MessageBoxes::error(parent, uiText(kPrintNotStarted));
        return false;
    }
    return true;
}

bool previewPlannerMonth(QWidget *parent, const QStringList &lines, const QString &title) {
    QPrinter printer(QPrinter::HighResolution);
    setReportPageLayout(printer);
    printer.setDocName(title);
    // Starts true, so a preview closed before any paint request is not reported. The lambda
    // captures it by reference, so one failing paint request out of several leaves it false.
    bool painted = true;
    auto paint = [&](QPrinter *p) {
        if (paintPlannerMonth(lines, *p) == 0)
            painted = false;
    };
    if (previewStandIn()) {
        previewStandIn()(printer); // where the test wants the pages
        // Painted once directly, because no preview window emits paintRequested on this path.
        paint(&printer);
    } else {
        QPrintPreviewDialog preview(&printer, parent);
        preview.setWindowTitle(title);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
        preview.exec();
    }
    if (!painted)
        MessageBoxes::error(parent, uiText(kPrintNotStarted));
    return painted;
}

} // namespace kx
