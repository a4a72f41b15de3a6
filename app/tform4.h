#pragma once
// The window of current reminders. The engine fills it and shows it; from it the
// user stops a reminder, edits or deletes the record or task, writes an e-mail,
// dials or sees the photo, and at an autostart ends the program or opens it.
#include "app/engine.h"

#include <QDialog>
#include <QStyledItemDelegate>
#include <QUrl>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QToolButton;

// Set from the window's show to its close.
extern int otevreneupozorneni;
// Registry Upz: 1 remind every day until dismissed, 2 only once; else 0.
extern int rezimupozorneni;
// The record a command of the window deletes.
extern int cislozaznamu;

namespace kx {

// The three pieces a reminder line is drawn in: the name (bold, kind colour), the
// middle (plain, black) and the kind text (bold, kind colour); the "§ " mark and
// the category mark "°" are never drawn. hasThird is false when the line has no
// split points: the middle then runs to the end.
struct LinePieces {
    QString first, middle, third;
    bool hasThird = false;
};
LinePieces splitReminderLine(const QString &line, bool isTask, const QString &rowKind);

// Draws a reminder line in its three pieces on the button-face background.
class ReminderLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Item data roles the delegate reads besides the line itself.
    static constexpr int RowKindRole = Qt::UserRole + 1; // column 5
    static constexpr int IsTaskRole = Qt::UserRole + 2;
    // Pieces 1 and 3 in bold (the current reminders) or all in normal weight (the date-sorted list).
    bool boldPieces = true;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// Links of a record: "mailto:" and "tel:" URLs with the address percent-encoded,
// so that "?" or "&" in an imported address cannot add headers or parameters.
QUrl mailUrl(const QString &address);
QUrl telephoneUrl(const QString &number);

// The question and message texts of the stop command by row kind ("1" .. "7").
QString eventNameText(const QString &rowKind);

// Windows of other parts that the current reminders open; each may be left
// empty, and the command then does nothing.
struct ReminderWindowHooks {
    std::function<void(int record)> openPhoto;                         // the photo window (TForm1::openfoto)
    std::function<void(const QString &number, const QString &name)> dial; // dialling (TForm1::zavolej)
    std::function<void()> lockDialog; // the password lock (Form42), shown first while locked
};
ReminderWindowHooks &reminderWindowHooks();

// Ending from the autostart windows: Run and lastrun := today, each only when it differs.
void storeRunToday();

} // namespace kx

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);
    ~TForm4() override;

    QListWidget *ListBox1;
    QLabel *Label2, *Label3;
    QPushButton *Button1; // cancel
    QPushButton *Button2; // open the program (autostart phase only)
    QPushButton *Button6; // edit
    QPushButton *Button4; // delete
    QPushButton *Button5; // stop reminding / remind again next time
    QPushButton *Button3; // greeting: hidden in this design
    QToolButton *Image2, *Image1, *Image4; // e-mail, dial, photo
    QMenu *PopupMenu1;
    QAction *N11, *N21, *N31, *photo1, *N51, *N41;

    // Fills the list with the rows (one line each) and keeps them for the commands.
    void fill(const std::vector<kx::EventRow> &rows, bool showCategories);
    const std::vector<kx::EventRow> &rows() const { return rows_; }
    // Buttons and frame of the phase: at an autostart no border icons and the
    // open-the-program button; otherwise only the cancel button, centred.
    void setAutostartPhase(bool autostart);
    bool autostartPhase() const { return autostart_; }
    // The engine closes the window (nothing is due any more): no cancel action.
    void closeFromEngine();

    void FormShow();
    void ListBox1Click();
    void editClick();    // Button6, N11, double click
    void deleteClick();  // Button4, N21
    void stopClick();    // Button5, N31
    void mailClick();    // Image2, N41
    void dialClick();    // Image1, N51
    void photoClick();   // Image4, photo1
    void Button1Click(); // cancel
    void Button2Click(); // open the program
    // mode 1: dismissal key y<kind> := value; mode 2: the reminder flag := "0". Saves.
    void uloz(int kind, int record, int value, int mode);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const kx::EventRow *selectedRow() const;
    void setPopupCaptions();
    void rerunEngine();
    void finishClose();

    std::vector<kx::EventRow> rows_;
    bool autostart_ = false;
    bool engineClosing_ = false;
    bool closed_ = false;
};

// The one current-reminders window, while its caller keeps it.
extern TForm4 *Form4;
