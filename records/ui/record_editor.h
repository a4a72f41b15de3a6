// The record editor (Form7): one person's names, contacts, address, note and six dated events.
#pragma once
// The record editor: one person with names, contacts, address, category, note,
// signs and six dated rows, each with its reminder box and advance notice.
// The decisions (checks, writes, automatic ticks, signs) live in records/record_editor.h;
// this window moves values between its controls and those functions.
#include "platform/ui/date_field.h"
#include "records/record_editor.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kx {

class RecordEditor : public QDialog {
    Q_OBJECT
public:
    // A new record, or record `record` of dataini to edit (loaded here).
    enum Mode { New, Edit };
    // Runs the set-up (FormCreate) for the mode.
    explicit RecordEditor(QWidget *parent = nullptr, Mode mode = New, int record = 0);
    ~RecordEditor() override;

    // ---- controls ----
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12,
        *Edit13, *Edit14, *Edit15;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22,
        *Label23, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29, *Label30;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6, *ComboBox7, *ComboBox8,
        *ComboBox9, *ComboBox10, *ComboBox11, *ComboBox12, *ComboBox13, *ComboBox14, *ComboBox15, *ComboBox16,
        *ComboBox17, *ComboBox18, *ComboBox19, *ComboBox20, *ComboBox21, *ComboBox22, *ComboBox23, *ComboBox24,
        *ComboBox25, *ComboBox26;
    kx::DateField *DateEdit1, *DateEdit2, *DateEdit3, *DateEdit4, *DateEdit5, *DateEdit6;
    QPlainTextEdit *Memo1;
    QGroupBox *GroupBox1, *GroupBox2;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button9;
    QToolButton *Image1, *Image2, *Image3, *Image4, *Image5, *Image7;
    QFrame *Panel1;

    // ---- state ----
    int nacitani = 0;       // 1 while a loaded record's dates go into the date fields
    int nastavujidatum = 0; // 1 while the program sets a date field
    // Set once a row's box was clicked (by the user or the program) and once the
    // user picked a sign: no more automatic ticks or signs then. Rows 0..5, sign 6.
    std::array<bool, 7> rucnezmeny{};

    // ---- behaviour ----
    void FormCreate();
    void FormShow();
    // Puts record n of dataini into the controls (edit mode).
    void nactizaznam(int n);
    // The controls as a record.
    kx::RecordForm formular() const;

    void Button1Click(); // save
    void Button2Click(); // cancel
    void Button3Click(); // help
    void Button4Click(); // zodiac sign from the birthday
    void Button5Click(); // new category
    void Button6Click(); // rename category
    void Button7Click(); // delete category
    void Button8Click(); // name day from the first name
    void ComboBox22Change();
    // The address book for the record being edited.
    void Image7Click();
    void Edit1Exit();
    void Edit2Exit();

    // The row controls of row r (kx::EditorRow order).
    struct RowControls {
        QComboBox *day, *month, *year, *lead;
        kx::DateField *date;
        QCheckBox *box;
        QLabel *label, *before;
        QLineEdit *name; // the two other anniversaries only
    };
    const RowControls &row(int r) const { return rows_[size_t(r)]; }

    // Closing with the window's button or Esc is Cancel.
    void reject() override;

    Mode mode() const { return mode_; }
    // The record being edited; 0 for a new one.
    int record() const { return record_; }
    // After exec(): the record was written since the window was last shown (a new
    // record saved and "another?" answered Yes starts afresh); the user cancelled.
    bool saved() const { return saved_; }
    bool cancelled() const { return cancelled_; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    // The names a screen reader gives the controls whose captions do not tell them apart.
    void nameControls();
    void layoutControls();
    void connectControls();
    kx::DateRow rowState(int r) const;
    void seznamZmenen(int r, kx::RowList changed); // a day, month or year list changed by the user
    void datumZmenen(int r);                       // a date field changed
    void datumNapsan(int r);                       // the user typed a whole date into a field
    void nastavdatumzcomb(int r);
    void nastavcombazdata(int r, bool typed = false);
    void boxKlik(int r, bool ticked);
    void zaskrtni(int r);
    void vyberrok(int r, const QString &year);
    void hledejsvatek();
    void posliemail(QLineEdit *address);
    void vytoc(QLineEdit *number);
    void Button9Click(); // the photo window
    void vyberkategorii(const QString &name, Qt::CaseSensitivity cs);
    void dalsizaznam();
    void smazrozepsany();

    Mode mode_ = New;
    int record_ = 0;
    bool saved_ = false, cancelled_ = false;
    std::array<RowControls, kx::kEditorRows> rows_{};
    // A row whose field changed while its text was half typed: the lists follow on leaving.
    std::array<bool, kx::kEditorRows> halfTyped_{};
    // The open record's own category, kept when another category is deleted.
    QString kategoriezaznamu_;
};

extern RecordEditor *Form7;

} // namespace kx
