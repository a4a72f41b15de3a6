// The sun and moon window (frmsluncemesic): rise, transit and set of sun and moon and the moon's distance for a date
// and a place.
#pragma once
#include <QDate>
#include <QDialog>

class QButtonGroup;
class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kx {

class SunMoonWindow : public QDialog {
    Q_OBJECT
public:
    explicit SunMoonWindow(QWidget *parent = nullptr);
    ~SunMoonWindow() override;
    // The window while it exists (the main window's computing writes into it).
    static SunMoonWindow *instance();

    QLabel *Label5;
    QCalendarWidget *MonthCalendar1;
    QLabel *Label6, *Label7, *Label8, *Label10, *Label12, *Label13, *Label9, *Label11, *Label17;
    QLabel *Label1, *Label14, *Label2; // sunrise, sun transit, sunset
    QLabel *Label3, *Label15, *Label4; // moonrise, moon transit, moonset
    QLabel *Label16;                   // moon distance
    QGroupBox *GroupBox6;
    QLabel *Label22, *Label29, *Label30;
    QComboBox *ComboBox7;
    QSpinBox *SpinEdit2, *SpinEdit3, *SpinEdit4, *SpinEdit5;
    QRadioButton *RadioButton5, *RadioButton6, *RadioButton7, *RadioButton8;
    QPushButton *Button1;

    // Set while the window sets its coordinate controls itself (the list keeps its
    // town) and while it fills them on show (nothing is recomputed).
    bool nemenmisto = false;
    bool nepocitej = false;

    void FormCreate();
    void FormShow();
    void aktualizuj_nastaveni_poholy();
    void ComboBox7Change();
    void SpinEdit2Change();
    void MonthCalendar1Click();
    void Button1Click();
    void FormClose();
    void uloz_nastaveni_poholy();
    // The six times and the distance of a date for the place of the settings.
    void zobrazcasy(const QDate &date);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    QButtonGroup *latitudeGroup_, *longitudeGroup_;
    bool shown_ = false;
    bool closed_ = false;
};

} // namespace kx
