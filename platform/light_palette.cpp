#include "platform/light_palette.h"

#include <QGuiApplication>

#include <cmath>

namespace kx {

QPalette lightPalette() {
    // The grey of disabled texts and the selection's blue are the darkest that
    // still read as such: 4.5 : 1 also on the slightly darker faces the styles
    // paint (group boxes, gradients of a selected row).
    const QColor face(0xf0, 0xf0, 0xf0), black(Qt::black), white(Qt::white), grey(0x62, 0x62, 0x62);
    QPalette p(black, face, white, QColor(0xa0, 0xa0, 0xa0), QColor(0xa0, 0xa0, 0xa0), black, white, white, face);
    p.setColor(QPalette::Midlight, QColor(0xe3, 0xe3, 0xe3));
    p.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
    p.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    p.setColor(QPalette::ToolTipText, black);
    p.setColor(QPalette::PlaceholderText, grey);
    p.setColor(QPalette::Highlight, QColor(0x00, 0x63, 0xb1));
    p.setColor(QPalette::HighlightedText, white);
    p.setColor(QPalette::Link, QColor(0x00, 0x00, 0xff));
    p.setColor(QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
    p.setColor(QPalette::BrightText, white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    p.setColor(QPalette::ButtonText, black);
    // Every role marked as set, so that no role falls back to the desktop's.
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            if (role != QPalette::NoRole)
                p.setBrush(group, role, p.brush(group, role));
        }
    return p;
}

bool isDarkPalette(const QPalette &palette) { return palette.color(QPalette::Window).lightness() < 128; }

namespace {
int g_desktopDark = -1; // not noted
} // namespace

void noteDesktopPalette(const QPalette &palette) { g_desktopDark = isDarkPalette(palette) ? 1 : 0; }

bool desktopIsDark() { return g_desktopDark < 0 ? isDarkPalette(QGuiApplication::palette()) : g_desktopDark == 1; }

namespace {
double luminance(const QColor &c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace kx
