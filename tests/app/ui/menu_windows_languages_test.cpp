// Slovak and Polish, every window the main window's menus open: no text the user
// is shown (captions, buttons, list items, tooltips, titles, the file dialogs'
// titles and filters) is a Czech text of the program's table, unless it is the
// same word in the language, and no Czech letter of its own (ě, ř, ů) is left.
#include "app/ui/data_export.h"
#include "app/ui/exchange_lists.h"
#include "app/ui/main_window_fixture.h"
#include "platform/message_boxes.h"
#include "support/shared_words.h"
#include "texts/state.h"
#include "tools/state.h"
#include "tools/ui/alarm_clock.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>

#include <map>
#include <set>

namespace {

// What a person reads of a text: without the shortcut mark and the blanks around it.
QString shown(QString t) {
    if (Qt::mightBeRichText(t))
        t = QTextDocumentFragment::fromHtml(t).toPlainText();
    t.replace(QLatin1String("&&"), QString(QChar(0x1F)));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(0x1F), QLatin1Char('&'));
    return t.trimmed();
}

struct Seen {
    QString where, text;
};

void addText(QList<Seen> &out, const QString &where, const QString &text) {
    const QString t = shown(text);
    if (!t.isEmpty())
        out.push_back({where, t});
}

void addModel(QList<Seen> &out, const QString &where, const QAbstractItemModel *m) {
    if (!m)
        return;
    for (int c = 0; c < m->columnCount(); ++c)
        addText(out, where + QStringLiteral(" header"), m->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            addText(out, where, i.data(Qt::DisplayRole).toString());
            addText(out, where + QStringLiteral(" tooltip"), i.data(Qt::ToolTipRole).toString());
        }
}

void addActions(QList<Seen> &out, const QString &where, const QList<QAction *> &actions) {
    for (const QAction *a : actions) {
        if (!a->isVisible())
            continue;
        addText(out, where + QLatin1Char('.') + a->objectName(), a->text());
        if (a->toolTip() != shown(a->text()))
            addText(out, where + QLatin1Char('.') + a->objectName() + QStringLiteral(" tooltip"), a->toolTip());
        if (a->menu())
            addActions(out, where + QLatin1Char('.') + a->objectName(), a->menu()->actions());
    }
}

// Every text of a window and its visible controls.
QList<Seen> textsOf(QWidget *window) {
    QList<Seen> out;
    const QString name =
        window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : window->objectName();
    addText(out, name + QStringLiteral(" title"), window->windowTitle());
    QList<QWidget *> all = window->findChildren<QWidget *>();
    all.prepend(window);
    for (QWidget *c : all) {
        if (c != window && (!c->isVisibleTo(window) || c->window() != window))
            continue;
        const QString where = name + QLatin1Char('.') + c->objectName();
        addText(out, where + QStringLiteral(" tooltip"), c->toolTip());
        if (const auto *l = qobject_cast<QLabel *>(c))
            addText(out, where, l->text());
        else if (const auto *b = qobject_cast<QAbstractButton *>(c))
            addText(out, where, b->text());
        else if (const auto *g = qobject_cast<QGroupBox *>(c))
            addText(out, where, g->title());
        else if (const auto *e = qobject_cast<QLineEdit *>(c))
            addText(out, where, e->placeholderText());
        else if (const auto *p = qobject_cast<QPlainTextEdit *>(c))
            for (const QString &line : p->toPlainText().split(QLatin1Char('\n')))
                addText(out, where, line);
        else if (const auto *s = qobject_cast<QAbstractSpinBox *>(c))
            addText(out, where, s->specialValueText());
        if (const auto *b = qobject_cast<QComboBox *>(c))
            for (int i = 0; i < b->count(); ++i)
                addText(out, where, b->itemText(i));
        if (const auto *t = qobject_cast<QTabBar *>(c))
            for (int i = 0; i < t->count(); ++i)
                addText(out, where, t->tabText(i));
        if (const auto *v = qobject_cast<QAbstractItemView *>(c); v && !qobject_cast<QComboBox *>(c->parent()))
            addModel(out, where, v->model());
        if (const auto *bar = qobject_cast<QMenuBar *>(c))
            addActions(out, where, bar->actions());
        addActions(out, where, c->actions());
    }
    return out;
}

// Closes a modal window the way its user would, without saving anything.
void closeWindow(QWidget *w) {
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
}

// Data rather than texts: the Czech almanac that the Slovak interface reads, and
// the Czech first-name dictionary behind the today header's names and the origin window.
bool isCzechData(const Seen &s) {
    static const QStringList data = {QStringLiteral("Form1.ListBox1"),        QStringLiteral("Form1.Label5 tooltip"),
                                     QStringLiteral("Form1.Label15 tooltip"), QStringLiteral("Form23.ListBox1"),
                                     QStringLiteral("Form23.Label1"),         QStringLiteral("Form23.Label2"),
                                     QStringLiteral("Form23.Label3"),         QStringLiteral("Form23.Label4"),
                                     QStringLiteral("Form23.Label5")};
    for (const QString &d : data)
        if (s.where == d || s.where == d + QStringLiteral(" tooltip"))
            return true;
    return false;
}

class MenuWindowsInLanguages : public mwtest::MainWindowTest {
protected:
    void TearDown() override {
        mwtest::MainWindowTest::TearDown();
        kx::resetTextsState(); // the next test starts from a fresh table, not from this language
    }
    // The fixture's people and tasks without letters of Czech alone, so that a
    // ě, ř or ů that a window shows comes from the program's texts.
    static QByteArray data() {
        QByteArray text(mwtest::kFixture);
        text.replace("Dvořák", "Dvorak").replace("Zubař", "Zubar");
        return text;
    }
    void loadTables(const char *lang) {
        loadLanguage(QStringLiteral("1"));
        for (int i = 0; i < kx::kUiTextSlots; ++i)
            if (kx::hasBuiltInText(i))
                czech.emplace(kx::uiText(i).trimmed(), i);
        loadLanguage(QString::fromLatin1(lang));
        for (int i = 0; i < kx::kUiTextSlots; ++i)
            if (kx::hasBuiltInText(i) && (kx::uiText(i).trimmed() != cs(i) || allowed(lang).count(i)))
                own.insert(kx::uiText(i).trimmed());
    }
    QString cs(int slot) const {
        for (const auto &[text, s] : czech)
            if (s == slot)
                return text;
        return QString();
    }
    // The slots whose Czech text is also the language's own word.
    static const std::set<int> &allowed(const char *lang);
    // A text that reads as Czech in the language: a Czech text of the table the
    // language does not use itself, or a letter only Czech writes.
    QStringList faults(const QList<Seen> &seen, const char *lang) const {
        QStringList out;
        static const QRegularExpression czechLetters(QStringLiteral("[ěřůĚŘŮ]"));
        for (const Seen &s : seen) {
            // The Slovak interface reads the Czech almanac collections in its window too.
            if (isCzechData(s) || (QByteArray(lang) == "2" && s.where == QLatin1String("frmKalendarium.ListBox1")))
                continue;
            const auto [from, to] = czech.equal_range(s.text);
            bool left = false;
            for (auto it = from; it != to; ++it)
                left = left || !allowed(lang).count(it->second);
            if ((left && !own.count(s.text)) || s.text.contains(czechLetters))
                out << s.where + QStringLiteral(": \"") + s.text.left(60) + QLatin1Char('"');
        }
        return out;
    }
    std::multimap<QString, int> czech;
    std::set<QString> own;
};

const std::set<int> &MenuWindowsInLanguages::allowed(const char *lang) {
    return QByteArray(lang) == "2" ? kx::test::slovakSharedSlots() : kx::test::polishSharedSlots();
}

// Opens every enabled item of the menus, reads each window it shows (and the
// windows those open at once), and closes them again.
TEST_F(MenuWindowsInLanguages, NoMenuWindowShowsACzechText) {
    for (const char *lang : {"2", "5"}) {
        loadTables(lang);
        writeData(data().constData());
        kx::otevridata();
        kx::MainWindow &w = open();
        w.show();
        QList<Seen> seen = textsOf(&w);
        int windows = 0;
        std::set<QWidget *> read;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || m == &w)
                return;
            if (!read.count(m)) {
                read.insert(m);
                // A window freed on the stack leaves its address to the next one.
                QObject::connect(m, &QObject::destroyed, &watch, [&read, m] { read.erase(m); });
                ++windows;
                seen += textsOf(m);
            }
            closeWindow(m);
        });
        watch.start();
        const QStringList skip = {QStringLiteral("exit1"), QStringLiteral("mini1")};
        std::function<void(QMenu *)> walk = [&](QMenu *menu) {
            for (QAction *a : menu->actions()) {
                if (a->menu()) {
                    walk(a->menu());
                    continue;
                }
                if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || skip.contains(a->objectName()))
                    continue;
                const QWidgetList before = QApplication::topLevelWidgets();
                a->trigger();
                QCoreApplication::processEvents();
                for (QWidget *t : QApplication::topLevelWidgets())
                    if (t->isVisible() && !before.contains(t) && t != &w) {
                        ++windows;
                        seen += textsOf(t);
                        closeWindow(t);
                    }
            }
        };
        for (QAction *a : w.menuBar()->actions())
            if (a->menu() && a->isVisible())
                walk(a->menu());
        watch.stop();
        for (const kx::MessageBoxes::Shown &m : kx::MessageBoxes::log()) {
            addText(seen, QStringLiteral("message"), m.text);
            addText(seen, QStringLiteral("message title"), m.title);
        }
        // Polish offers neither the origin of names nor the program's functions.
        EXPECT_GE(windows, QByteArray(lang) == "2" ? 24 : 23) << lang;
        const QStringList found = faults(seen, lang);
        EXPECT_TRUE(found.isEmpty()) << "language " << lang << ", " << found.size() << " texts:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
        window.reset();
        czech.clear();
        own.clear();
        kx::MessageBoxes::clearLog();
    }
}

// What comes after a click: the alarm set and switched off, the Test of a sound
// file that is gone, an export whose copy cannot be written. Each message in the
// language, with no word that only the Czech table uses, and each titled by the
// edition's name.
TEST_F(MenuWindowsInLanguages, MessagesAfterAnActionSpeakTheLanguageAndNameTheEdition) {
    const struct {
        const char *lang;
        const char8_t *edition, *alarmSet, *soundGone;
    } cases[] = {
        {"1", u8"Kalvorint", u8"Budík \"1\" byl nastaven.", u8"Nebyl nalezen soubor \"%1\"."},
        {"2", u8"Kalvorant", u8"Budík „1“ bol nastavený.", u8"Súbor „%1“ sa nenašiel."},
        {"5", u8"Tesmorildan", u8"Budzik „1” został ustawiony.", u8"Nie znaleziono pliku „%1”."},
    };
    const QRegularExpression wordPattern(QStringLiteral("\\w{3,}"));
    const auto words = [&](const QString &text) {
        std::set<QString> out;
        for (auto it = wordPattern.globalMatch(text.toLower()); it.hasNext();)
            out.insert(it.next().captured());
        return out;
    };
    QTemporaryDir folder;
    const QString gone = folder.filePath(QStringLiteral("gone.wav"));
    // A file where the export's folder should be: its copy cannot be written, also by root.
    const QString notAFolder = folder.filePath(QStringLiteral("export-here"));
    {
        QFile f(notAFolder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const kx::ExchangeFileDialogs savedDialogs = kx::exchangeFileDialogs();
    kx::exchangeFileDialogs().saveExport = [&](QWidget *, const QString &, const QString &) { return notAFolder; };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lang);
        loadTables(c.lang);
        // The words of the Czech table that the language's own table never uses.
        std::set<QString> czechOnly, ownWords;
        for (const QString &t : own)
            for (const QString &w : words(t))
                ownWords.insert(w);
        for (const auto &[text, slot] : czech)
            for (const QString &w : words(text))
                if (!ownWords.count(w))
                    czechOnly.insert(w);
        writeData(data().constData());
        kx::otevridata();
        kx::MainWindow &w = open();
        kx::MessageBoxes::clearLog();
        {
            kx::AlarmClock clock(&w);
            clock.FormShow();
            clock.Button3Click();
            clock.Button4Click();
            kx::AlarmClock::setFileChooser([&](const QString &) { return gone; });
            clock.BitBtn1Click();
            kx::AlarmClock::setFileChooser({});
            clock.reject();
        }
        {
            kx::DataExportDialog f(&w);
            f.Button3Click();
            EXPECT_FALSE(f.Button2Click());
        }
        const QList<kx::MessageBoxes::Shown> log = kx::MessageBoxes::log();
        ASSERT_EQ(log.size(), 4);
        EXPECT_EQ(log[0].text, QString::fromUtf8(c.alarmSet));
        EXPECT_EQ(log[2].text, QString::fromUtf8(c.soundGone).arg(gone));
        EXPECT_EQ(log[3].text, kx::uiText(kx::kTextExportNotCopied));
        QList<Seen> seen;
        for (const kx::MessageBoxes::Shown &m : log) {
            EXPECT_EQ(m.title, QString::fromUtf8(c.edition)) << m.text.toStdString();
            addText(seen, QStringLiteral("message"), m.text);
            if (QByteArray(c.lang) == "1")
                continue;
            QString text = m.text;
            text.remove(gone);
            for (const QString &word : words(text))
                EXPECT_FALSE(czechOnly.count(word)) << word.toStdString() << " in " << m.text.toStdString();
        }
        if (QByteArray(c.lang) != "1") {
            const QStringList found = faults(seen, c.lang);
            EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        }
        window.reset();
        kx::resetToolsState();
        czech.clear();
        own.clear();
    }
    kx::exchangeFileDialogs() = savedDialogs;
}

} // namespace
