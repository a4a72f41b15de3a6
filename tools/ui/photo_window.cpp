/*
 * Shows one record's photo in a fixed-size window and lets the user load, remove, enlarge or
 * shrink it, storing the shrink steps in the record. Hidden labels hold the window's state: the
 * record number in Label1, "1" or "0" for whether a picture is shown in Label2, and the display
 * name in Label3. openRecord shows the stored picture or an empty crossed frame, then applies the
 * stored steps through predelejpodlezmenseni, which resizes the picture, writes the steps back and
 * saves the data. nastavpozice then lays out the frame, the picture and the buttons and fixes the
 * window size from whether a photo is shown.
 */
#include "tools/ui/photo_window.h"

#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "records/photos.h"
#include "records/records.h"
#include "records/state.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

namespace kx {

namespace {
// Every button gets this size, and nastavpozice stacks the upper three buttons 6 px apart with it.
constexpr int kButtonWidth = 110, kButtonHeight = 25;
}

std::function<QString(QWidget *parent, const QString &start)> &PhotoWindow::choosePicture() {
    // Empty unless a test sets it; BitBtn2Click then falls back to the file dialog.
    static std::function<QString(QWidget *, const QString &)> f;
    return f;
}

QString PhotoWindow::pictureFilter() {
    QStringList patterns;
    for (const QByteArray &f : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(f);
    // For example, with formats "png" and "jpg" this gives the table text followed by "(*.png
    // *.jpg)".
    return QStringLiteral("%1 (%2)").arg(kx::uiText(617), patterns.join(QLatin1Char(' ')));
}

PhotoWindow::PhotoWindow(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form43"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto hidden = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->hide();
        return l;
    };
    Label1 = hidden("Label1");
    Label2 = hidden("Label2");
    Label3 = hidden("Label3");
    // Starts as "0", so photoShown() is false until a picture loads.
    Label2->setText(QStringLiteral("0"));
    auto button = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->resize(kButtonWidth, kButtonHeight);
        return b;
    };
    BitBtn2 = button(kx::uiText(618), "BitBtn2");
    BitBtn1 = button(kx::uiText(619), "BitBtn1");
    Button2 = button(kx::uiText(60), "Button2");
    Button1 = button(kx::uiText(644), "Button1");
    Button3 = button(kx::uiText(645), "Button3");
    Button2->setDefault(true);

    connect(BitBtn2, &QPushButton::clicked, this, &PhotoWindow::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &PhotoWindow::BitBtn1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &PhotoWindow::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &PhotoWindow::Button3Click);
    // With no photo shown yet, the layout uses the empty frame's size.
    nastavpozice(); // the empty frame's fixed size until a photo is shown
}

bool PhotoWindow::photoShown() const { return Label2->text() == QLatin1String("1"); }

int PhotoWindow::record() const { return Label1->text().toInt(); }

void PhotoWindow::openRecord(int n, const QString &displayName) {
    setWindowTitle(kx::uiText(617) + QStringLiteral(" \"") + displayName + QLatin1Char('"'));
    Label1->setText(QString::number(n));
    Label3->setText(displayName);
    const QString path = kx::recordsState().dataini ? kx::photoFile(*kx::recordsState().dataini, n) : QString();
    // A missing path, a path that is not a regular file or a file that does not decode all lead to
    // the empty frame.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !showFile(path))
        nonefoto();
    else
        dialogFile_ = path;
    // Runs also when there is no photo, so the steps are clamped, written back and saved, and the
    // layout is redone on every opening.
    predelejpodlezmenseni(kx::recordsState().dataini ? kx::photoSteps(*kx::recordsState().dataini, n) : 0);
    Button2->setFocus();
}

bool PhotoWindow::showFile(const QString &path) {
    QImageReader reader(path);
    // Applies the orientation stored in the file, so the picture is shown upright.
    reader.setAutoTransform(true);
    QImage img = reader.read();
    if (img.isNull())
        return false;
    picture_ = img;
    Label2->setText(QStringLiteral("1"));
    BitBtn1->setEnabled(true);
    Button3->setEnabled(true);
    return true;
}

void PhotoWindow::showPicture(QSize shown) {
    // The picture keeps its proportions inside the box, which never exceeds 600 x 500.
    const QSize box(qMin(shown.width(), kx::kPhotoMaxWidth), qMin(shown.height(), kx::kPhotoMaxHeight));
    // Scales to fit inside the box while keeping the proportions. For example, a 1200 x 800
    // picture in a 600 x 500 box becomes 600 x 400.
    const QSize fitted = picture_.size().scaled(box, Qt::KeepAspectRatio);
    const qreal dpr = devicePixelRatioF();
    QPixmap pm = QPixmap::fromImage(
        picture_.scaled((QSizeF(fitted) * dpr).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pm.setDevicePixelRatio(dpr);
    Image1->setPixmap(pm);
    // The label takes the whole box, not the fitted size; the top-left alignment puts the picture
    // in its corner.
    Image1->resize(box);
}

void PhotoWindow::predelejpodlezmenseni(int steps) {
    // A negative step count is stored and shown as 0.
    steps = qMax(0, steps);
    if (photoShown())
        showPicture(kx::shrinkSize(picture_.size(), steps));
    // Enlarging lowers the steps, so it is enabled only above 0 and only with a photo shown.
    Button1->setEnabled(steps != 0 && photoShown());
    zmenseni = steps;
    if (kx::recordsState().dataini) {
        // Every call writes the steps into the record and saves the data file.
        kx::recordsState().dataini->writeString(kx::recordSection(record()), kx::kPhotoStepsKey,
                                                QString::number(steps));
        ulozdata(this);
    }
    nastavpozice();
}

void PhotoWindow::nastavpozice() {
    // Without a photo an empty size is passed, so photoLayout gives the empty frame.
    const QSize shown = photoShown() ? Image1->size() : QSize();
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Uses 1920 as the screen width when no screen is known at all.
    const int screenWidth = s ? s->availableGeometry().width() : 1920;
    const kx::PhotoLayout l = kx::photoLayout(shown, kButtonWidth, screenWidth);
    Bevel1->setGeometry(l.frame);
    Image1->setVisible(photoShown());
    if (photoShown())
        Image1->setGeometry(l.picture);
    int top = kx::kPhotoFrameTop;
    for (QPushButton *b : {BitBtn2, BitBtn1, Button2}) {
        // With kPhotoFrameTop at t, the three buttons sit at t, t + 31 and t + 62.
        b->move(l.buttonsLeft, top);
        top += kButtonHeight + 6;
    }
    Button1->move(l.buttonsLeft, l.button1Top);
    Button3->move(l.buttonsLeft, l.button3Top);
    // The window cannot be resized by the user; every layout change sets a new fixed size.
    setFixedSize(l.window);
}

void PhotoWindow::nonefoto() {
    Label2->setText(QStringLiteral("0"));
    picture_ = QImage();
    Image1->clear();
    for (QPushButton *b : {BitBtn1, Button1, Button3})
        b->setEnabled(false);
    nastavpozice();
    update();
}

void PhotoWindow::paintEvent(QPaintEvent *event) {
    QDialog::paintEvent(event);
    if (photoShown())
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    // The two diagonals cross the empty frame; the coordinates are fixed and do not follow the
    // layout.
    p.drawLine(6, 12, 155, 210);
    p.drawLine(6, 210, 154, 12);
}

void PhotoWindow::Button1Click() {
    // At 0 there is nothing to enlarge, so the button just turns itself off.
    if (zmenseni == 0) {
        Button1->setEnabled(false);
        return;
    }
    predelejpodlezmenseni(zmenseni - 1);
}

void PhotoWindow::Button3Click() { predelejpodlezmenseni(zmenseni + 1); }

void PhotoWindow::BitBtn2Click() {
    // Without a photo the dialog starts among the user's pictures.
    const QString start =
        dialogFile_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : dialogFile_;
    // A test hook set through choosePicture() answers in place of the dialog.
    const QString chosen = choosePicture()
                               ? choosePicture()(this, start)
                               : QFileDialog::getOpenFileName(this, kx::uiText(618), start, pictureFilter());
    Button2->setFocus();
    // A cancelled dialog, or no loaded data file, changes nothing.
    if (chosen.isEmpty() || !kx::recordsState().dataini)
        return;
    // Replacing a shown photo needs a Yes; without a photo no question is asked.
    if (photoShown() &&
        kx::MessageBoxes::yesNo(this, kx::uiText(620), kx::uiText(485)) != kx::MessageBoxes::Answer::Yes)
        return;
    const int n = record();
    // The photo file name is read again from the data after loadPhoto, because the picture is
    // shown from that stored path and not from the chosen file.
    kx::loadPhoto(*kx::recordsState().dataini, n, chosen);
    ulozdata(this);
    const QString path = kx::photoFile(*kx::recordsState().dataini, n);
    if (!path.isEmpty() && QFileInfo(path).isFile() && showFile(path)) {
        dialogFile_ = path;
        // A new photo starts unshrunk, shown at its own size within the box, with enlarging
        // disabled.
        zmenseni = 0;
        showPicture(picture_.size());
        Button1->setEnabled(false);
        nastavpozice();
        update();
    } else {
        nonefoto();
    }
}

void PhotoWindow::BitBtn1Click() {
    if (kx::MessageBoxes::yesNo(this, kx::uiText(616), kx::uiText(485)) != kx::MessageBoxes::Answer::Yes ||
        !kx::recordsState().dataini)
        return;
    kx::removePhoto(*kx::recordsState().dataini, record());
    ulozdata(this);
    // Cleared so the next picture dialog starts in the user's pictures folder.
    dialogFile_.clear();
    nonefoto();
}

} // namespace kx
