// A dark desktop theme: the main window keeps its light palette and readable
// labels, its drawn toolbar icons show on either background, and windows without
// fixed colours follow the desktop.
#include "app/ui/main_window_fixture.h"

#include "platform/light_palette.h"
#include "app/ui/data_import.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QPalette darkDesktop() {
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2b), text(0xe0, 0xe0, 0xe0);
    for (auto [role, colour] : {std::pair{QPalette::Window, window}, {QPalette::WindowText, text},
                                {QPalette::Base, QColor(0x1e, 0x1e, 0x1e)}, {QPalette::AlternateBase, window},
                                {QPalette::Text, text}, {QPalette::Button, QColor(0x35, 0x35, 0x35)},
                                {QPalette::ButtonText, text}, {QPalette::ToolTipBase, window},
                                {QPalette::ToolTipText, text}, {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)}})
        p.setColor(role, colour);
    return p;
}

class DarkTheme : public mwtest::MainWindowTest {
protected:
    void SetUp() override {
        saved = QApplication::palette();
        QApplication::setPalette(darkDesktop());
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        QApplication::setPalette(saved);
    }
    QPalette saved;
};

TEST_F(DarkTheme, EveryLabelOfTheMainWindowKeepsAContrastOfAtLeast4point5) {
    writeData(mwtest::kFixture);
    MainWindow &w = open();
    w.zmennapisy(); // the product name and its shadow, as at the first show
    w.resize(w.sizeHint().expandedTo(QSize(900, 650)));
    const QImage shot = w.grab().toImage();
    const QList<QLabel *> labels = w.findChildren<QLabel *>();
    // The title's shadow lies under a label of the same text and is not read.
    const auto isShadow = [&](QLabel *label) {
        for (QLabel *other : labels)
            if (other != label && other->parentWidget() == label->parentWidget() && other->text() == label->text() &&
                other->geometry().intersects(label->geometry()))
                return label->parentWidget()->children().indexOf(label) <
                       label->parentWidget()->children().indexOf(other);
        return false;
    };
    int checked = 0;
    for (QLabel *label : labels) {
        if (!label->isVisibleTo(&w) || label->text().trimmed().isEmpty() || label->width() <= 2 ||
            label->height() <= 2 || isShadow(label))
            continue;
        // The background as painted behind the label's corner, the text colour as
        // its palette draws it.
        const QPoint corner = label->mapTo(&w, QPoint(0, 0));
        if (!shot.rect().contains(corner))
            continue;
        const QColor background = shot.pixelColor(corner);
        const QColor text = label->palette().color(label->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                                   label->foregroundRole());
        EXPECT_GE(kx::contrastRatio(text, background), 4.5)
            << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\" "
            << text.name().toStdString() << " on " << background.name().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 10);
    EXPECT_FALSE(kx::isDarkPalette(w.palette()));
}

// Composites the icon over a background and counts the pixels that stand out.
double visibleShare(const QIcon &icon, const QColor &background) {
    QImage img(24, 24, QImage::Format_ARGB32);
    img.fill(background);
    QPainter p(&img);
    icon.paint(&p, img.rect());
    p.end();
    int visible = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            visible += kx::contrastRatio(img.pixelColor(x, y), background) >= 3.0;
    return double(visible) / (img.width() * img.height());
}

TEST_F(DarkTheme, TheToolbarIconsShowOnALightAndADarkBackground) {
    writeData(mwtest::kFixture);
    MainWindow &w = open();
    int icons = 0;
    for (QToolBar *bar : w.findChildren<QToolBar *>())
        for (QToolButton *b : bar->findChildren<QToolButton *>()) {
            if (b->icon().isNull() || !b->objectName().startsWith(QLatin1String("ToolButton")))
                continue; // the style's own overflow arrow is not ours
            for (const QColor &bg : {QColor(0xf0, 0xf0, 0xf0), QColor(0x2b, 0x2b, 0x2b)})
                EXPECT_GT(visibleShare(b->icon(), bg), 0.1) << b->objectName().toStdString() << " on " << bg.name().toStdString();
            ++icons;
        }
    EXPECT_GT(icons, 5);
}

TEST_F(DarkTheme, AWindowWithoutFixedColoursFollowsTheDesktop) {
    writeData(mwtest::kFixture);
    MainWindow &w = open();
    DataImportDialog f(&w);
    EXPECT_TRUE(kx::isDarkPalette(f.palette()));
    EXPECT_EQ(f.palette().color(QPalette::WindowText), darkDesktop().color(QPalette::WindowText));
}

} // namespace
