#pragma once
// What the two list windows (Form13, Form14) share besides their rows: printing and
// exporting their lines, the ticked category list under them, and the right click
// that chooses a line before its menu opens.
#include "records/category_filter.h"

#include <QString>
#include <QStringList>

#include <functional>

class QListView;
class QListWidget;
class QMenu;
class QMouseEvent;
class QObject;
class QEvent;
class QWidget;

namespace kx {

// The words around a list on paper and in its text file.
struct ListOutput {
    QString printTitle;  // the report's heading
    QString printedWord; // before the date and time of the footer, with its space
    QString jobName;     // the print job's name
    QString exportFile;  // the text file in the program folder
};

// The print dialog, then the lines on paper under the title with the footer.
void printList(QWidget *parent, const ListOutput &output, const QStringList &lines);
// The lines under "program - window caption" in the list's text file, which then opens.
void exportList(QWidget *parent, const ListOutput &output, const QString &caption, const QStringList &lines);

// The ticked category items, wrapped in `columns` columns of a window `width` wide.
QListWidget *categoryTickList(QWidget *parent, const QListView *rows, int width, int columns);
void fillCategoryTicks(QListWidget *list, const CategoryTicks &ticks);
CategoryTicks categoryTicks(const QListWidget *list);

// A right click on the list's rows: chooses the line under the mouse, lets the window
// update its menu (`update`), and opens the menu when `hasLine` then says so. True
// when the event was such a click (the window eats it).
bool rightClickMenu(QListView *rows, QObject *watched, QEvent *event, QMenu *menu, const std::function<void()> &update,
                    const std::function<bool()> &hasLine);

} // namespace kx
