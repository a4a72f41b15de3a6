#pragma once
// A file name box: the path typed or picked with its "..." button (any file).
// Tests answer the chooser instead of showing it.
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace kx {

class FileNameBox : public QWidget {
    Q_OBJECT
public:
    explicit FileNameBox(QWidget *parent = nullptr);
    QString fileName() const;
    // Sets the path without counting as the user's change.
    void setFileName(const QString &path);
    QLineEdit *edit() const { return edit_; }
    QToolButton *button() const { return button_; }
    // Opens the chooser; a chosen file is taken and reported as a change.
    void choose();

    static void setChooser(std::function<QString(const QString &start)> chooser);

signals:
    // The user typed in the box or chose a file.
    void changed();

private:
    QLineEdit *edit_;
    QToolButton *button_;
};

} // namespace kx
