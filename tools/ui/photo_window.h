// The photo window (Form43): one person's photo, to load, remove, enlarge or shrink.
#pragma once
// The picture lives in photos/ of the program folder under the name the record's
// ft gives; the shrink steps are kept in the record's fz.
#include <QDialog>
#include <QImage>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace kx {

class PhotoWindow : public QDialog {
    Q_OBJECT
public:
    explicit PhotoWindow(QWidget *parent = nullptr);

    QLabel *Image1;
    QFrame *Bevel1;
    QLabel *Label1, *Label2, *Label3; // hidden: record number, "1" with a photo, display name
    QPushButton *BitBtn2, *BitBtn1, *Button2, *Button1, *Button3;
    int zmenseni = 0;

    // Steps 1 to 4 of opening record n: caption, picture or empty frame, the stored steps.
    void openRecord(int record, const QString &displayName);
    void predelejpodlezmenseni(int steps);
    void nastavpozice();
    void nonefoto();
    void Button1Click(); // enlarge
    void Button3Click(); // shrink
    void BitBtn2Click(); // load
    void BitBtn1Click(); // remove
    bool photoShown() const;

    // The picture dialog; tests answer it. Returns the chosen file or empty.
    static std::function<QString(QWidget *parent, const QString &start)> &choosePicture();
    // The file filter of the picture dialog: the formats that load here.
    static QString pictureFilter();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int record() const;
    bool showFile(const QString &path);
    void showPicture(QSize shown);
    QImage picture_;
    QString dialogFile_;
};

} // namespace kx
