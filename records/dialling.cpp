/*
 * Dials and mails the numbers and addresses of records through the desktop's URL handlers. Before
 * a tel: link opens, xdg-mime is asked for a default handler. runForOutput runs it under time
 * limits, or passes the call to the function that setProcessOutput stores in one static shared by
 * every caller.
 */
#include "records/dialling.h"

#include "platform/desktop.h"
#include "platform/message_boxes.h"
#include "records/contact_links.h"
#include "records/records.h"
#include "records/state.h"
#include "texts/state.h"

#include <QProcess>

namespace kx {
namespace {

ProcessOutput &processOutput() {
    static ProcessOutput run;
    return run;
}

// The result is nullopt only when the program could not be started. A run that hangs past three
// seconds, ends abnormally or exits non-zero gives an empty string, which hasTelephoneHandler
// reads as no handler.
std::optional<QString> runForOutput(const QString &program, const QStringList &arguments) {
    if (processOutput())
        return processOutput()(program, arguments);
    QProcess p;
    p.start(program, arguments, QIODevice::ReadOnly);
    if (!p.waitForStarted(2000))
        return std::nullopt;
    if (!p.waitForFinished(3000)) {
        p.kill();
        // The short wait after kill lets the killed process end before p goes out of scope.
        p.waitForFinished(500);
        return QString();
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace

bool hasTelephoneHandler() {
    const std::optional<QString> handler =
        runForOutput(QStringLiteral("xdg-mime"),
                     {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/tel")});
    // No answer at all counts as true, and the open then decides; an answer that is blank after
    // trimming means no handler is set.
    return !handler || !handler->trimmed().isEmpty();
}

void setProcessOutput(ProcessOutput run) { processOutput() = std::move(run); }

bool dialNumber(const QString &number) {
    if (number.trimmed().isEmpty() || !hasTelephoneHandler())
        return false;
    return openUrl(telephoneUrl(number));
}

void dialRecord(QWidget *parent, const QString &number) {
    if (!dialNumber(number))
        MessageBoxes::error(parent, uiText(559));
}

void dialRecordPhone(QWidget *parent, int n) {
    const QString number = recordField(recordsState().dataini.get(), n, kPhoneKey);
    if (!number.isEmpty())
        dialRecord(parent, number);
}

void mailRecord(int n) {
    const QString address = recordField(recordsState().dataini.get(), n, kMailKey);
    if (!address.isEmpty())
        openUrl(mailUrl(address));
}

} // namespace kx
