// The label that keeps its laid-out texts: it draws what a plain label draws,
// and lays a text it has shown before out no more.
#include "platform/ui/kept_text_label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>

using kx::KeptTextLabel;

namespace {

struct Look {
    QString text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    int pointSize = 9;
    bool bold = false;
    int margin = 0;
    QSize size; // empty: the label's own size for the text
};

template <class Label> QImage drawn(const Look &look) {
    Label l;
    QFont f = l.font();
    f.setPointSize(look.pointSize);
    f.setBold(look.bold);
    l.setFont(f);
    QPalette pal = l.palette();
    pal.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    l.setPalette(pal);
    l.setMargin(look.margin);
    l.setAlignment(look.align);
    l.setText(look.text);
    if (look.size.isEmpty())
        l.adjustSize();
    else
        l.resize(look.size);
    return l.grab().toImage();
}

} // namespace

TEST(KeptTextLabel, DrawsWhatAPlainLabelDraws) {
    const Look looks[] = {
        {"Nejbližší narozeniny: (2/17) : "},
        {"Jiří Dvořák", Qt::AlignLeft | Qt::AlignVCenter, 9, true},
        {"Najbližšie meniny: Ľudmila, Ťažký, Ôsmy"},
        {"Najbliższe imieniny: Łucja, Źdźisław, Ęą"},
        {"7", Qt::AlignRight | Qt::AlignVCenter, 22, true, 0, QSize(44, 36)},
        {":", Qt::AlignLeft | Qt::AlignVCenter, 22, true},
        {"05", Qt::AlignHCenter | Qt::AlignBottom, 22, true, 0, QSize(60, 50)},
        {"Pranostika pro tento měsíc: Zelené Vánoce – bílé Velikonoce.", Qt::AlignLeft | Qt::AlignVCenter, 9, false, 0,
         QSize(120, 17)},
        {" ( !!! DNES !!! ) ", Qt::AlignLeft | Qt::AlignTop, 9, false, 3},
        {"<b>bohatý</b> text", Qt::AlignLeft | Qt::AlignVCenter},
        {"dva\nřádky"},
        // Glyphs of a fallback face make the line taller.
        {"Oslava \u2665 \u2600 \u2709 pondělí"},
        {"\u4e2d\u6587 Šárka", Qt::AlignLeft | Qt::AlignVCenter, 9, true, 2},
        {" ", Qt::AlignLeft | Qt::AlignVCenter, 13, true},
    };
    for (const Look &look : looks)
        EXPECT_EQ(drawn<KeptTextLabel>(look), drawn<QLabel>(look)) << look.text.toStdString();
}

TEST(KeptTextLabel, SizesItselfAsAPlainLabelAndFromTheTextItKeeps) {
    struct Case {
        QString text;
        int pointSize;
        bool bold;
        int margin;
        QMargins contents;
    };
    const Case cases[] = {
        {"Zítra:", 9, false, 0, {}},
        {"Kalvorint", 24, true, 0, {}},
        {"Wtorek, 15 grudnia 2026", 13, true, 0, {}},
        {"Ďábelsky žluťoučký kůň", 11, false, 4, {1, 2, 3, 4}},
        {"ﬁ ligatura \u2665", 16, true, 0, {}},
        {"\u4e2d\u6587 Šárka", 9, true, 2, {}},
        {"", 9, false, 0, {}},
    };
    for (const Case &c : cases) {
        auto make = [&](QLabel &l) {
            QFont f = l.font();
            f.setPointSize(c.pointSize);
            f.setBold(c.bold);
            l.setFont(f);
            l.setMargin(c.margin);
            l.setContentsMargins(c.contents);
            l.setText(c.text);
        };
        KeptTextLabel kept;
        QLabel plain;
        make(kept);
        make(plain);

        kept.adjustSize();
        plain.adjustSize();
        EXPECT_EQ(kept.size(), plain.size()) << c.text.toStdString();
    }
    // Measuring and then painting a new text lays it out once.
    KeptTextLabel l;
    l.setText("Nejbližší svátek: (4/9) : ");
    l.adjustSize();
    l.grab();
    EXPECT_EQ(l.layouts(), 1);
}

TEST(KeptTextLabel, ATextShownBeforeIsNotLaidOutAgainUntilTheFontChanges) {
    KeptTextLabel l;
    l.resize(300, 20);
    const QStringList rotation{"Nejbližší úkol: (1/3) : ", "Nejbližší úkol: (2/3) : ", "Nejbližší úkol: (3/3) : "};
    for (int round = 0; round < 3; ++round)
        for (const QString &t : rotation) {
            l.setText(t);
            l.grab();
        }
    EXPECT_EQ(l.layouts(), 3);
    QFont f = l.font();
    f.setPointSize(f.pointSize() + 4);
    l.setFont(f);
    l.grab();
    EXPECT_EQ(l.layouts(), 4);
    // Rich text is the plain label's.
    l.setText("<i>kurzíva</i>");
    l.grab();
    EXPECT_EQ(l.layouts(), 4);
}

namespace {

// A label on a ground of its own colour, as the main window's panels hold them:
// what the window shows is the ground with the label's line drawn over it.
template <class Label> struct OnGround {
    QWidget ground;
    Label *label = new Label(&ground);
    explicit OnGround(const QColor &colour) {
        ground.resize(320, 60);
        ground.setAutoFillBackground(true);
        setGround(colour);
        label->move(7, 9);
    }
    void setGround(const QColor &colour) {
        QPalette pal = ground.palette();
        pal.setColor(QPalette::Window, colour);
        ground.setPalette(pal);
    }
    QImage show(const QString &text, const QColor &ink, const QFont &font) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, ink);
        label->setPalette(pal);
        label->setFont(font);
        label->setText(text);
        label->adjustSize();
        return ground.grab().toImage();
    }
};

} // namespace

TEST(KeptTextLabel, ATextThatComesAgainIsCopiedAsItWasDrawn) {
    QFont small, big;
    small.setPointSize(9);
    big.setPointSize(22);
    big.setBold(true);
    const QColor panel(0xf0, 0xf0, 0xf0), navy(0x00, 0x00, 0x80), red(0x80, 0x00, 0x00);
    struct Step {
        QString text;
        QColor ink;
        const QFont *font;
    };
    // The blinking colon, rotating rows, a row's colour changing with its entry, and a new face.
    const Step steps[] = {
        {":", navy, &big},
        {"", navy, &big},
        {":", navy, &big},
        {"", navy, &big},
        {":", navy, &big},
        {"Jiří Dvořák", red, &small},
        {"Ľudmila Ťažká", navy, &small},
        {"Jiří Dvořák", red, &small},
        {"Ľudmila Ťažká", navy, &small},
        {"Jiří Dvořák", navy, &small},
        {"Jiří Dvořák", navy, &small},
        {"Łucja Źdźisław", red, &small},
        {"Łucja Źdźisław", red, &small},
        {"Łucja Źdźisław", red, &big},
        {"Jiří Dvořák", navy, &big},
        {"Jiří Dvořák", navy, &big},
        {"Jiří Dvořák", navy, &big},
    };
    for (const QColor &ground : {panel, QColor(0xd4, 0xd0, 0xc8), QColor(Qt::white)}) {
        OnGround<KeptTextLabel> kept(ground);
        OnGround<QLabel> plain(ground);
        for (const Step &s : steps)
            EXPECT_EQ(kept.show(s.text, s.ink, *s.font), plain.show(s.text, s.ink, *s.font)) << s.text.toStdString();
        // Every paint of a text in the same colour and face as the paint before it.
        EXPECT_EQ(kept.label->copiedPaints(), 8);
        // The same line on another ground is drawn there anew.
        kept.setGround(Qt::yellow);
        plain.setGround(Qt::yellow);
        EXPECT_EQ(kept.show("Jiří Dvořák", navy, big), plain.show("Jiří Dvořák", navy, big));
        EXPECT_EQ(kept.label->copiedPaints(), 8);
    }
}

TEST(KeptTextLabel, ALabelThatFillsItsOwnGroundShowsItOverWhateverLiesBeneath) {
    QFont small;
    small.setPointSize(9);
    const QColor navy(0x00, 0x00, 0x80), own(0xfb, 0xfb, 0xf4);
    // A line drawn, an empty text, a line copied, rich text, a disabled look,
    // each in a shown window (whose kept pixels are what a repaint leaves):
    // each paints the label's ground where the window below is red.
    const QString steps[] = {"Jiří Dvořák", "", "Jiří Dvořák", "<b>Ľudmila</b> Ťažká", "Jiří Dvořák", "Jiří Dvořák"};
    OnGround<KeptTextLabel> kept(Qt::red);
    OnGround<QLabel> plain(Qt::red);
    std::vector<QImage> seen[2];
    int side = 0;
    for (QLabel *l : {static_cast<QLabel *>(kept.label), static_cast<QLabel *>(plain.label)}) {
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, own);
        l->setPalette(pal);
        l->setFont(small);
        pal.setColor(QPalette::WindowText, navy);
        l->setPalette(pal);
        QWidget *window = l->parentWidget();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        int step = 0;
        for (const QString &s : steps) {
            l->setEnabled(step++ != 4);
            l->setText(s);
            l->adjustSize();
            // Where the label stood the step before shows red until the label paints it.
            l->move(7 + step % 2, 9);
            QApplication::processEvents();
            seen[side].push_back(window->screen()->grabWindow(window->winId()).toImage());
        }
        window->hide();
        ++side;
    }
    for (size_t i = 0; i < seen[0].size(); ++i)
        EXPECT_EQ(seen[0][i], seen[1][i]) << i << " " << steps[i].toStdString();
    EXPECT_TRUE(kept.label->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_GE(kept.label->copiedPaints(), 1);
    // Without its own ground the label stands on the window's again.
    kept.label->setAutoFillBackground(false);
    plain.label->setAutoFillBackground(false);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(kept.show("Jiří Dvořák", navy, small), plain.show("Jiří Dvořák", navy, small)) << i;
    EXPECT_FALSE(kept.label->testAttribute(Qt::WA_OpaquePaintEvent));
}
