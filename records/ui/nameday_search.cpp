/*
 * Provides the name-day searches: NameDaySearch (by name), its result window NameDaySearchResult,
 * and NameDayDateSearch (by date). ukaz runs the name search modally in a loop. HledattlacClick
 * hides the search, shows the results modally as a child window, then either sets znovuUkazat_ so
 * the loop shows the search again, or closes it. The result window talks back through the parent's
 * public novehledani flag and Edit1, so it must be created with the search as its parent. The date
 * search is a fresh dialog on each menu command and reports its answer in a message box.
 */
#include "records/ui/nameday_search.h"
#include "platform/ui/named.h"

#include <algorithm>

#include "platform/message_boxes.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kx {

// The single name search of the run; vytvorForm2 resets it to null when the window is destroyed.
NameDaySearch *Form2 = nullptr;

namespace {
// Uppercases only the first character; an empty string comes back unchanged.
QString velkepismeno(QString s) {
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}
} // namespace

// ---- search by name ----

NameDaySearch::NameDaySearch(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setMinimumWidth(340);
    Label1 = named(new QLabel(this), "Label1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    GroupBox1 = named(new QGroupBox(this), "GroupBox1");
    RadioButton1 = named(new QRadioButton(GroupBox1), "RadioButton1");
    RadioButton3 = named(new QRadioButton(GroupBox1), "RadioButton3");
    // Prefix matching is the default; only RadioButton3 switches the search to Contains.
    RadioButton1->setChecked(true);
    auto *group = new QVBoxLayout(GroupBox1);
    group->addWidget(RadioButton1);
    group->addWidget(RadioButton3);
    Hledattlac = named(new QPushButton(this), "Hledattlac");
    Button2 = named(new QPushButton(this), "Button2");
    // Enter starts the search; Cancel is not auto-default, so focusing it does not take Enter
    // away.
    Hledattlac->setDefault(true);
    Hledattlac->setAutoDefault(true);
    Button2->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Hledattlac);
    buttons->addWidget(Button2);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(Label1);
    outer->addWidget(Edit1);
    outer->addWidget(GroupBox1);
    outer->addLayout(buttons);
    Label1->setBuddy(Edit1);

    connect(Hledattlac, &QPushButton::clicked, this, [this] { HledattlacClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] {
        // The text is cleared before closing; done clears it again for every other way of closing.
        Edit1->clear();
        reject();
    });
    // Called last because zmenjazyk reads the layout to set the minimum width.
    zmenjazyk();
}

void NameDaySearch::zmenjazyk() {
    setWindowTitle(kx::uiText(220));
    Label1->setText(kx::uiText(216) + QLatin1Char(':'));
    GroupBox1->setTitle(kx::uiText(217) + QLatin1Char(':'));
    RadioButton1->setText(kx::uiText(218));
    RadioButton3->setText(kx::uiText(219));
    Hledattlac->setText(kx::uiText(68));
    Button2->setText(kx::uiText(60));
    // Never narrower than the longest choice of the language.
    layout()->invalidate();
    setMinimumWidth(std::max(340, layout()->minimumSize().width()));
}

void NameDaySearch::ukaz() {
    // Hiding a modal dialog ends its loop; while the results are shown this one is
    // hidden, and a new search shows it modally again.
    vUkazu_ = true;
    // HledattlacClick sets znovuUkazat_ after "Nové hledání"; exec has already returned because
    // the dialog was hidden, so the loop runs exec again.
    do {
        znovuUkazat_ = false;
        exec();
    } while (znovuUkazat_);
    vUkazu_ = false;
}

void NameDaySearch::HledattlacClick() {
    // A text of blanks only counts as empty: the error is shown and the dialog stays open with
    // focus on the field.
    if (Edit1->text().trimmed().isEmpty()) {
        kx::MessageBoxes::error(this, kx::uiText(336));
        Edit1->setFocus();
        return;
    }
    const auto mode = RadioButton3->isChecked() ? kx::NameMatch::Contains : kx::NameMatch::Prefix;
    vysledky_.clear();
    for (const kx::NamedayHit &hit : kx::findNamedays(Edit1->text(), mode))
        vysledky_ << radekvysledku(hit);
    // With no hit the search window stays as it is, so the text can be corrected.
    if (vysledky_.isEmpty()) {
        kx::MessageBoxes::error(this, kx::uiText(337));
        Edit1->setFocus();
        return;
    }
    // Reset on every non-spontaneous showing, so it tells only whether the latest showing found
    // something.
    nalezeno_ = true;
    // Hiding ends this dialog's modal loop, but control stays here until the result window closes.
    hide();
    {
        // The scope destroys the result window before the search is shown again.
        NameDaySearchResult vysledek(vysledky_, this);
        vysledek.exec();
    }
    if (novehledani) {
        // Inside ukaz the loop re-runs exec; if the search was opened any other way it is simply
        // shown again.
        if (vUkazu_)
            znovuUkazat_ = true;
        else
            show();
    } else {
        // Closing through done also clears Edit1; the dialog is already hidden at this point.
        done(QDialog::Rejected);
    }
}

void NameDaySearch::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // Spontaneous shows, such as a restore from minimized, keep the state and focus.
    if (e->spontaneous())
        return;
    nalezeno_ = false;
    Edit1->setFocus();
}

void NameDaySearch::done(int r) {
    Edit1->clear();
    Edit1->setFocus();
    QDialog::done(r);
}

NameDaySearch *vytvorForm2(QWidget *parent) {
    // parent counts only on first creation; after the window is destroyed, the next call builds a
    // new one.
    if (!Form2) {
        Form2 = new NameDaySearch(parent);
        QObject::connect(Form2, &QObject::destroyed, [] { Form2 = nullptr; });
    }
    return Form2;
}

// ---- result window ----

NameDaySearchResult::NameDaySearchResult(const QStringList &lines, QWidget *parent)
    : QDialog(parent), lines_(int(lines.size())) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(velkepismeno(kx::uiText(129)));
    Label1 = named(new QLabel(this), "Label1");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // One result per line; the count shown above comes from lines_, not from the text.
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    Button0 = named(new QPushButton(kx::uiText(60), this), "Button0");
    Button2 = named(new QPushButton(kx::uiText(153), this), "Button2");
    Button0->setDefault(true);
    Button2->setAutoDefault(false);
    resize(420, 300);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button0);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(Label1);
    outer->addWidget(Memo1, 1);
    outer->addLayout(buttons);

    // Button0 just closes; only Button2 asks for a new search.
    connect(Button0, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void NameDaySearchResult::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    // Cleared on each showing, so only Button2Click during this showing can request a new search.
    if (auto *hledani = qobject_cast<NameDaySearch *>(parentWidget()))
        hledani->novehledani = false;
    // The scroll bar is fixed by count: 11 lines always show it, 10 or fewer never do.
    Memo1->setVerticalScrollBarPolicy(lines_ > 10 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Label1->setText(radekpoctu(lines_));
    Button0->setFocus();
}

void NameDaySearchResult::Button2Click() {
    if (auto *hledani = qobject_cast<NameDaySearch *>(parentWidget())) {
        // Set before reject, so HledattlacClick sees it once the result window's exec returns.
        hledani->novehledani = true;
        hledani->Edit1->clear();
        hledani->Edit1->setFocus();
    }
    reject();
}

void NameDaySearchResult::done(int r) {
    // Every close of the results empties the search field, even when the search is shown again.
    if (auto *hledani = qobject_cast<NameDaySearch *>(parentWidget()))
        hledani->Edit1->clear();
    QDialog::done(r);
}

// ---- search by date ----

NameDayDateSearch::NameDayDateSearch(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(kx::uiText(230));
    setMinimumWidth(320);
    Label1 = named(new QLabel(kx::uiText(231), this), "Label1");
    Label2 = named(new QLabel(kx::uiText(65), this), "Label2");
    Label3 = named(new QLabel(kx::uiText(66), this), "Label3");
    Den = named(new QComboBox(this), "Den");
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    Den->setMaxVisibleItems(15);
    ComboBox1->setMaxVisibleItems(13);
    // Item 0 is a placeholder, so currentIndex equals the day (1..31) and, below, the month
    // (1..12).
    Den->addItem(kx::uiText(65));
    for (int d = 1; d <= 31; ++d)
        Den->addItem(QString::number(d));
    ComboBox1->addItem(kx::uiText(66));
    for (int m = 1; m <= 12; ++m)
        ComboBox1->addItem(monthListItem(m));
    Hledat = named(new QPushButton(kx::uiText(68), this), "Hledat");
    Button2 = named(new QPushButton(kx::uiText(60), this), "Button2");
    Hledat->setDefault(true);
    Button2->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Label3, 0, 1);
    grid->addWidget(Den, 1, 0);
    grid->addWidget(ComboBox1, 1, 1);
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Hledat);
    buttons->addWidget(Button2);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(Label1);
    outer->addLayout(grid);
    outer->addLayout(buttons);

    connect(Hledat, &QPushButton::clicked, this, [this] { HledatClick(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void NameDayDateSearch::HledatClick() {
    const int day = Den->currentIndex();
    const int month = ComboBox1->currentIndex();
    // A placeholder left in either list is refused before any lookup.
    if (day < 1 || month < 1) {
        kx::MessageBoxes::error(this, kx::uiText(338));
        return;
    }
    const QString text = textsvatkudne(day, month);
    // An empty answer means the day has no name: error 339, and the dialog stays open.
    if (text.isEmpty()) {
        kx::MessageBoxes::error(this, kx::uiText(339));
        return;
    }
    // The dialog stays open after the answer, so another date can be tried.
    kx::MessageBoxes::information(this, text);
}

void NameDayDateSearch::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    if (!e->spontaneous())
        Hledat->setFocus();
}

// ---- menu commands ----

void Hledatpodlejmna1Click(QWidget *parent) { vytvorForm2(parent)->ukaz(); }

void Hledatpodledatumu1Click(QWidget *parent) {
    // Built anew on each command, so no choice carries over from the last opening.
    NameDayDateSearch okno(parent);
    okno.Den->setCurrentIndex(0);
    okno.ComboBox1->setCurrentIndex(0);
    okno.exec();
}

} // namespace kx
