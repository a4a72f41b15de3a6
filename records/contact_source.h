#pragma once
// A contact of an address book and the sources contacts are read from: the vCard
// reader gives them, the exchange of records (records/exchange.h) makes records
// of them.
#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace kx {

// One contact of an address book, with what the records take from it.
struct Contact {
    QString firstName, lastName, title, nickName, email1, email2;
    QString homePhone, businessPhone, mobilePhone, homeFax;
    QString street, city, postCode;
    QString company, note; // both go into the record's notes
    QDate birthday, anniversary;
    // A day and month known without the year (the date then lies in 2000).
    bool birthdayYearless = false, anniversaryYearless = false;
};

// Where contacts come from, read once from first to last. open() false: the
// source is not there (no file could be read).
class ContactSource {
public:
    virtual ~ContactSource() = default;
    virtual bool open() = 0;
    // The next item: false after the last one, or once the reading was stopped.
    // An item that is no contact (a distribution list) leaves contact empty.
    virtual bool next(std::optional<Contact> &contact) = 0;
    // Items that were there but could not be read (as far as the source can tell).
    virtual int skipped() const { return 0; }

    // Told the work done of the whole (in any unit) while the source reads; a
    // false answer stops the reading.
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    void setProgress(Progress progress) { progress_ = std::move(progress); }
    // The progress answered false: what was read is not all there is.
    bool cancelled() const { return cancelled_; }

protected:
    // False once the reading is to stop.
    bool report(qint64 done, qint64 total) {
        if (!cancelled_ && progress_ && !progress_(done, total))
            cancelled_ = true;
        return !cancelled_;
    }

private:
    Progress progress_;
    bool cancelled_ = false;
};

// A source that is never there.
class UnavailableContactSource : public ContactSource {
public:
    bool open() override { return false; }
    bool next(std::optional<Contact> &) override { return false; }
};

} // namespace kx
