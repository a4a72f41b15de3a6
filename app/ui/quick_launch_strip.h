// QuickLaunchStrip (ToolBar2): the main window's strip of program buttons along its bottom.
#pragma once
// Up to 30 buttons, one per entry of the quick-launch settings; a button opens its
// entry's file, the strip's context menu opens the quick-launch editor.
#include <QIcon>
#include <QList>
#include <QString>
#include <QToolBar>

#include <array>

class QAction;
class QMenu;
class QToolButton;

namespace kx {

class QuickLaunchStrip : public QToolBar {
    Q_OBJECT
public:
    explicit QuickLaunchStrip(QWidget *parent);
    // The strip from the registry; a button opens its entry's file.
    void nactitoolbar();
    // Button k of the strip (1 .. 30) opens the file of entry k.
    void launchEntry(int k);
    void spustprogram(const QString &path);
    // ToolButton31 ... ToolButton63 in the strip's order: button k serves entry k.
    const std::array<QToolButton *, 30> &rychlatlacitka() const { return rychlatlacitka_; }
    // The path of entry k (slots 1 .. 100).
    QString cestaprogramu(int k) const;
    // The context menu's item "up1", which the main window gives its command.
    QAction *up1() const { return up1_; }

private:
    std::array<QToolButton *, 30> rychlatlacitka_{};
    // The strip's icons; 0 is the icon of a file that is not there.
    QList<QIcon> ImageList2;
    // The paths of the strip's entries, slots 1 .. 100.
    std::array<QString, 101> cestyprogramu;
    QMenu *PopupMenu1 = nullptr;
    QAction *up1_ = nullptr;
};

} // namespace kx
