#include "platform/ini.h"

#include "platform/ini_index.h"

#include "platform/cp1250.h"
#include "platform/heap.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace kx {

using ini::Entry;
using ini::IniIndex;
using ini::Key;
using ini::Section;

IniDocument::IniDocument(Encoding encoding) : encoding_(encoding), d_(std::make_unique<IniIndex>(encoding)) {}
IniDocument::~IniDocument() = default;
// The document moved from stays an empty one of its encoding.
IniDocument::IniDocument(IniDocument &&o) noexcept
    : encoding_(o.encoding_), fileName_(std::move(o.fileName_)), loadResult_(o.loadResult_), modified_(o.modified_),
      stamp_(o.stamp_), readAgain_(o.readAgain_), reading_(o.reading_),
      d_(std::exchange(o.d_, std::make_unique<IniIndex>(o.encoding_))) {
    o.loadResult_ = LoadResult::Missing;
    o.modified_ = false;
    o.stamp_ = KnownFile();
    o.readAgain_ = false;
}
IniDocument &IniDocument::operator=(IniDocument &&o) noexcept {
    if (this != &o) {
        encoding_ = o.encoding_;
        fileName_ = std::move(o.fileName_);
        loadResult_ = std::exchange(o.loadResult_, LoadResult::Missing);
        modified_ = std::exchange(o.modified_, false);
        stamp_ = std::exchange(o.stamp_, KnownFile());
        readAgain_ = std::exchange(o.readAgain_, false);
        reading_ = o.reading_;
        d_ = std::exchange(o.d_, std::make_unique<IniIndex>(o.encoding_));
    }
    return *this;
}
IniDocument::IniDocument(const IniDocument &o)
    : encoding_(o.encoding_), fileName_(o.fileName_), loadResult_(o.loadResult_), modified_(o.modified_),
      stamp_(o.stamp_), readAgain_(o.readAgain_), reading_(o.reading_), d_(std::make_unique<IniIndex>(*o.d_)) {}
IniDocument &IniDocument::operator=(const IniDocument &o) {
    if (this != &o) {
        IniDocument copy(o);
        *this = std::move(copy);
    }
    return *this;
}

// ---- file ----

namespace {
std::atomic<quint64> g_readings{0};
} // namespace

void IniDocument::newReading() {
    stamp_ = KnownFile();
    readAgain_ = false;
    reading_ = ++g_readings;
}

IniDocument::LoadResult IniDocument::load(const QString &path) {
    if (!modified_ && !readAgain_ && !protectsDamagedFile() && path == fileName_ &&
        (stamp_.kind == KnownFile::Kind::Text || stamp_.kind == KnownFile::Kind::Digest) &&
        compareWithDisk(path, stamp_, QByteArrayView(d_->bytes)) == OnDisk::Same) {
        loadResult_ = LoadResult::Ok;
        return loadResult_;
    }
    clear();
    modified_ = false;
    fileName_ = path;
    struct stat st {};
    FileError why = FileError::None;
    const int fd = openRegularFile(path, st, &why);
    if (fd < 0) {
        if (why == FileError::NotFound) {
            stamp_.kind = KnownFile::Kind::Absent;
            loadResult_ = LoadResult::Missing;
        } else {
            loadResult_ = LoadResult::Unreadable;
        }
        return loadResult_;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Read again when another program wrote the file while it was read (a few
    // times at most): what it holds is then one version, not pieces of two.
    QByteArray bytes;
    std::shared_ptr<char> block;
    FileIdentity before = identityOf(st), after;
    for (int attempt = 0;; ++attempt) {
        const size_t size = size_t(std::max<qint64>(0, st.st_size));
        // Read at its size: the buffer is kept as the document's text. A large file
        // goes into a block of its own, filled with few page faults.
        // (One byte more: the text ends in a NUL as a QByteArray's does.)
        block = size >= kLargeBlockFrom ? largeBlock(size + 1) : nullptr;
        qint64 got = 0;
        if (block) {
            got = readFromFile(fd, block.get(), size);
            bytes = got >= 0 ? QByteArray::fromRawData(block.get(), qsizetype(got)) : QByteArray(); // a view: no copy
        } else {
            bytes = QByteArray(qsizetype(size), Qt::Uninitialized);
            populatePages(bytes.data(), size_t(bytes.size()));
            got = size ? readFromFile(fd, bytes.data(), size) : 0;
            if (got >= 0 && got < bytes.size())
                bytes.truncate(qsizetype(got));
        }
        // A file that grew while it was read (its text then leaves the block).
        for (char more[65536]; got >= 0 && size_t(got) == size;) {
            const qint64 n = readFromFile(fd, more, sizeof more);
            if (n <= 0) {
                got = n < 0 ? -1 : got;
                break;
            }
            bytes.append(more, qsizetype(n));
        }
        if (got < 0) {
            loadResult_ = LoadResult::Unreadable;
            return loadResult_;
        }
        struct stat now {};
        if (::fstat(fd, &now) != 0) {
            loadResult_ = LoadResult::Unreadable;
            return loadResult_;
        }
        after = identityOf(now);
        if (after == before || attempt == 2 || ::lseek(fd, 0, SEEK_SET) != 0)
            break;
        st = now;
        before = after;
    }
    // Text files never hold NUL bytes; such a file is not ours to overwrite.
    if (bytes.contains('\0')) {
        loadResult_ = LoadResult::Damaged;
        return loadResult_;
    }
    parse(bytes);
    // What a file that grew while it was read took from the heap is its own.
    if (block && d_->bytes.constData() == block.get()) {
        d_->block = std::move(block);
        d_->blockSize = size_t(d_->bytes.size());
    }
    // A text of no section is damaged.
    if (d_->sections.empty() &&
        std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return !ini::isBlank(uchar(c)); })) {
        clear();
        modified_ = false;
        fileName_ = path;
        loadResult_ = LoadResult::Damaged;
        return loadResult_;
    }
    stamp_.kind = KnownFile::Kind::Text;
    stamp_.identity = after;
    stamp_.size = d_->bytes.size();
    stamp_.settled = after == before && identitySettled(after);
    loadResult_ = LoadResult::Ok;
    return loadResult_;
}

void IniDocument::parse(const QByteArray &bytes) {
    newReading();
    d_->parse(bytes);
}

OnDisk IniDocument::fileOnDisk(FileError *why) const {
    if (why)
        *why = FileError::None;
    if (fileName_.isEmpty())
        return OnDisk::Same;
    return compareWithDisk(fileName_, stamp_, QByteArrayView(d_->bytes), why);
}

void IniDocument::splitTextsAbove(size_t bytes) { ini::setSplitAbove(bytes); }

bool IniDocument::save(const QString &path, QString *error, FileError *kind) const {
    if (protectsDamagedFile() && QFileInfo(path).absoluteFilePath() == QFileInfo(fileName_).absoluteFilePath()) {
        if (error)
            *error = QStringLiteral("%1: the file could not be read and is kept as it is").arg(path);
        return false;
    }
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no file name");
        return false;
    }
    const bool own = QFileInfo(path).absoluteFilePath() == QFileInfo(fileName_).absoluteFilePath();
    FileIdentity written;
    StreamDigest digest;
    if (!writeLines(path, error, kind, &written, own ? &digest : nullptr))
        return false;
    if (own) {
        modified_ = false;
        // The file now holds what this save wrote: its digest tells another
        // program's change later. Loading it again needs no reading unless a
        // written text reads back from the file otherwise.
        stamp_.kind = KnownFile::Kind::Digest;
        stamp_.identity = written;
        stamp_.settled = identitySettled(written);
        stamp_.size = digest.size();
        stamp_.digest = digest.value();
        readAgain_ = !(path == fileName_ && d_->writtenTextsReadBack());
    }
    return true;
}

// ---- reads and writes ----

namespace {
// The entry of a key, or null: the one lookup of every read by key.
const Entry *lookUp(const IniIndex &x, const QString &section, const QString &key) {
    const int si = x.findSection(section);
    if (si < 0)
        return nullptr;
    x.ensureParsed(size_t(si));
    const Section &s = x.sections[size_t(si)];
    const int ei = x.findEntry(s, Key(key));
    return ei < 0 ? nullptr : &x.entries(s)[ei];
}
} // namespace

QString IniDocument::readString(const QString &section, const QString &key, const QString &def) const {
    const Entry *e = lookUp(*d_, section, key);
    return e ? d_->valueText(*e) : def;
}

bool parseIniInteger(QStringView text, int &value) {
    bool ok = false;
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return false;
    const int v = t.toInt(&ok, 10);
    if (!ok)
        return false;
    value = v;
    return true;
}

int IniDocument::readInteger(const QString &section, const QString &key, int def) const {
    const Entry *e = lookUp(*d_, section, key);
    if (!e)
        return def;
    const RawValue value = e->ownValue() ? RawValue::written(d_->owned[e->value()], encoding_)
                                         : RawValue::stored(d_->bytes.constData() + e->value(), e->valueLen, encoding_);
    return value.toInt(def);
}

void IniDocument::writeString(const QString &section, const QString &key, const QString &value) {
    IniIndex &x = *d_;
    if (x.owned.size() + 3 >= (1u << 24))
        x.compactOwned();
    const int si = x.obtainSection(section);
    modified_ = true;
    const Key k(key);
    if (x.addsToText(si, k, key, value))
        return;
    x.ensureParsed(size_t(si));
    Section &s = x.sections[size_t(si)];
    const int ei = x.findEntry(s, k);
    if (ei >= 0) {
        Entry &e = x.entries(s)[ei];
        if (e.ownValue() && !x.isShared(e.value()))
            x.owned[e.value()] = value;
        else
            e.setOwnedValue(x.shared(value));
        return;
    }
    Entry e;
    e.setKey(x.shared(key), true);
    e.setOwnedValue(x.shared(value));
    x.appendEntry(s, e, k.hash);
}

void IniDocument::writeInteger(const QString &section, const QString &key, int value) {
    writeString(section, key, QString::number(value));
}

bool IniDocument::sectionExists(const QString &section) const { return d_->findSection(section) >= 0; }

bool IniDocument::valueExists(const QString &section, const QString &key) const {
    return lookUp(*d_, section, key) != nullptr;
}

// ---- the raw line walk ----

int IniDocument::placeOf(const QString &section) const { return d_->findSection(section); }

bool IniDocument::storedText(int place, const char *&begin, const char *&end, uint32_t &added) const {
    return d_->storedText(place, begin, end, added);
}

void IniDocument::visitAdded(uint32_t first, LineFn fn, void *ctx) const {
    for (uint32_t a = first; a; a = d_->added[a - 1].next) {
        const ini::Added &w = d_->added[a - 1];
        // The keys kept beside a text are ASCII and short (IniIndex::addsToText): narrowed on the stack.
        const QString &key = d_->owned[w.key];
        char narrow[64];
        for (qsizetype i = 0; i < key.size(); ++i)
            narrow[i] = char(key[i].unicode());
        fn(ctx, QByteArrayView(narrow, key.size()), RawValue::written(d_->owned[w.value], encoding_));
    }
}

void IniDocument::visitTakenApart(int place, LineFn fn, void *ctx) const {
    if (place < 0)
        return;
    struct Context {
        LineFn fn;
        void *ctx;
        Encoding encoding;
        QByteArray key; // a written key in the document's encoding
    } c{fn, ctx, encoding_, {}};
    d_->visitPieces(
        place,
        [](void *x, const ini::Piece &k, const ini::Piece &v) {
            Context &c = *static_cast<Context *>(x);
            const RawValue value =
                v.isOwned ? RawValue::written(v.owned, c.encoding) : RawValue::stored(v.p, v.n, c.encoding);
            if (!k.isOwned) {
                c.fn(c.ctx, QByteArrayView(k.p, qsizetype(k.n)), value);
                return;
            }
            if (k.owned.size() <= 64 && ini::isAscii(k.owned)) {
                char narrow[64];
                for (qsizetype i = 0; i < k.owned.size(); ++i)
                    narrow[i] = char(k.owned[i].unicode());
                c.fn(c.ctx, QByteArrayView(narrow, k.owned.size()), value);
                return;
            }
            c.key.clear();
            if (c.encoding == Encoding::Cp1250)
                cp1250::appendEncoded(c.key, k.owned);
            else
                c.key = k.owned.toUtf8();
            c.fn(c.ctx, QByteArrayView(c.key), value);
        },
        &c);
}

QString IniDocument::decoded(QByteArrayView stored) const {
    return ini::decodeStored(stored.data(), size_t(stored.size()), encoding_);
}

std::vector<int> IniDocument::numberedSections(int count, QLatin1StringView prefix) const {
    std::vector<int> places(size_t(std::max(count, 0)) + 1, -1);
    const ini::IniIndex &x = *d_;
    const qsizetype skip = prefix.size();
    // The names' numbers were found with the names: no name is read again.
    const bool known = skip == 0 || (skip == 1 && prefix[0].unicode() < 0x80 && QChar::isLetter(prefix[0].unicode()));
    const char16_t letter = skip ? ini::lowerAscii(prefix[0].unicode()) : 0;
    for (size_t i = 0; i < x.sections.size(); ++i) {
        const Section &s = x.sections[i];
        if (s.erased)
            continue;
        qint64 n = 0;
        if (known) {
            if (s.letter != letter)
                continue;
            n = s.number;
        } else {
            // The name as findSection(prefix + QString::number(n)) finds it: the prefix
            // in any case, then digits alone, no leading zero (no other character
            // folds to a digit).
            const qsizetype len = s.ownName ? x.owned[s.name].size() : qsizetype(s.nameLen);
            if (len < skip + 1 || len > skip + 10)
                continue;
            auto at = [&](qsizetype j) {
                return s.ownName ? x.owned[s.name].at(j).unicode()
                                 : char16_t(static_cast<unsigned char>(x.bytes[qsizetype(s.name) + j]));
            };
            for (qsizetype j = 0; j < skip && n >= 0; ++j) {
                const char16_t c = at(j), want = prefix[j].unicode();
                n = ini::lowerAscii(c) == ini::lowerAscii(want) ? 0 : -1;
            }
            for (qsizetype j = skip; j < len && n >= 0; ++j) {
                const char16_t c = at(j);
                n = c >= u'0' && c <= u'9' && !(j == skip && c == u'0') ? n * 10 + (c - u'0') : -1;
            }
        }
        if (n < 1 || n > count || places[size_t(n)] >= 0)
            continue;
        places[size_t(n)] = int(i);
        if (s.laterRuns)
            x.ensureParsed(i);
    }
    return places;
}

namespace {

// True when a key written since the load may read as the ASCII key k: the same
// letters in either case. One with a character beyond ASCII may, whatever it is:
// how it reads is left to the encoding.
bool writtenKeyMayBe(QStringView w, QLatin1StringView k) {
    for (QChar c : w)
        if (c.unicode() >= 0x80)
            return true;
    if (w.size() != k.size())
        return false;
    for (qsizetype i = 0; i < w.size(); ++i)
        if ((w[i].unicode() | 0x20) != (k[i].unicode() | 0x20))
            return false;
    return true;
}

bool storedKeyMayBe(QByteArrayView b, QLatin1StringView k) {
    if (b.size() != k.size())
        return false;
    for (qsizetype i = 0; i < b.size(); ++i)
        if ((static_cast<unsigned char>(b[i]) | 0x20) != (k[i].unicode() | 0x20))
            return false;
    return true;
}

// The answers for the keys written beside the sections' texts, by their written
// text's index: those keys are held once for all sections (IniIndex::shared), so
// a run that wrote a few keys into every record asks about a few texts.
struct KeyAnswers {
    static constexpr uint32_t kSize = 64;
    uint32_t index[kSize];
    bool answer[kSize] = {};
    KeyAnswers() { std::fill(std::begin(index), std::end(index), UINT32_MAX); }
};

// True when the section holds a text written since the load under a key that may be k.
bool writesUnder(const IniIndex &x, const Section &s, QLatin1StringView k, KeyAnswers &answers) {
    if (!s.parsed) {
        for (uint32_t a = s.added; a; a = x.added[a - 1].next) {
            const uint32_t key = x.added[a - 1].key, slot = key % KeyAnswers::kSize;
            if (answers.index[slot] != key) {
                answers.index[slot] = key;
                answers.answer[slot] = writtenKeyMayBe(x.owned[key], k);
            }
            if (answers.answer[slot])
                return true;
        }
        return false;
    }
    const Entry *es = x.entries(s);
    for (uint32_t j = 0, n = x.entryCount(s); j < n; ++j) {
        const Entry &e = es[j];
        if (e.deleted() || e.raw() || !(e.ownKey() || e.ownValue()))
            continue;
        if (e.ownKey() ? writtenKeyMayBe(x.owned[e.key()], k)
                       : storedKeyMayBe(QByteArrayView(x.bytes.constData() + e.key(), e.keyLen), k))
            return true;
    }
    return false;
}

// Finds a value's bytes in a long text: memchr of its rarest-looking byte (one
// beyond ASCII, then a capital, a digit or sign, a small letter) and a compare
// around it, which passes over most of a file of names in long strides. Where
// that byte turns out common, the rest is left to memmem.
class ByteSearch {
public:
    explicit ByteSearch(QByteArrayView needle) : needle_(needle) {
        auto rank = [](unsigned char c) {
            return c >= 0x80 ? 0 : c >= 'A' && c <= 'Z' ? 1 : c >= 'a' && c <= 'z' ? 3 : 2;
        };
        for (qsizetype i = 1; i < needle.size(); ++i)
            if (rank(static_cast<unsigned char>(needle[i])) < rank(static_cast<unsigned char>(needle[pick_])))
                pick_ = i;
    }
    // The first place at or after from where the bytes stand whole before end, or null.
    const char *find(const char *from, const char *end) {
        const size_t n = size_t(needle_.size());
        if (size_t(end - from) < n)
            return nullptr;
        if (!common_) {
            const char *const last = end - n; // the last place the bytes may start
            const char want = needle_[pick_];
            size_t looks = 0;
            for (const char *at = from; at <= last;) {
                const void *p = memchr(at + pick_, want, size_t(last - at) + 1);
                if (!p)
                    return nullptr;
                const char *start = static_cast<const char *>(p) - pick_;
                if (memcmp(start, needle_.data(), n) == 0)
                    return start;
                at = start + 1;
                // One look every few bytes: memchr pays no more, memmem takes over.
                if (++looks > 64 && size_t(at - from) < looks * 16) {
                    common_ = true;
                    from = at;
                    break;
                }
            }
            if (!common_)
                return nullptr;
        }
        return static_cast<const char *>(memmem(from, size_t(end - from), needle_.data(), n));
    }

private:
    QByteArrayView needle_;
    qsizetype pick_ = 0;
    bool common_ = false;
};

} // namespace

std::vector<char> IniDocument::mayHold(const std::vector<int> &places, std::initializer_list<ValueProbe> probes) const {
    std::vector<char> may(places.size(), 1);
    const IniIndex &x = *d_;
    std::vector<const ValueProbe *> asked;
    for (const ValueProbe &p : probes)
        if (!p.value.isEmpty())
            asked.push_back(&p);
    if (asked.empty())
        return may;
    // The longest value is the rarest as a rule, and the quickest to search for.
    std::stable_sort(asked.begin(), asked.end(),
                     [](const ValueProbe *a, const ValueProbe *b) { return a->value.size() > b->value.size(); });

    // The sections of the text in the order of their lines, to tell where a find stands.
    std::vector<uint32_t> order;
    order.reserve(x.sections.size());
    for (size_t i = 0; i < x.sections.size(); ++i)
        if (!x.sections[i].ownName && x.sections[i].bodyEnd > x.sections[i].bodyBegin)
            order.push_back(uint32_t(i));
    auto earlier = [&x](uint32_t a, uint32_t b) { return x.sections[a].bodyBegin < x.sections[b].bodyBegin; };
    if (!std::is_sorted(order.begin(), order.end(), earlier))
        std::sort(order.begin(), order.end(), earlier);

    const char *const base = x.bytes.constData();
    const size_t size = size_t(x.bytes.size());
    const QByteArrayView first = asked.front()->value;
    const size_t n = size_t(first.size());
    std::vector<char> found(x.sections.size(), 0);
    ByteSearch search(first);
    for (size_t at = 0; at + n <= size;) {
        const char *hit = search.find(base + at, base + size);
        if (!hit)
            break;
        const size_t h = size_t(hit - base);
        const auto after = std::upper_bound(order.begin(), order.end(), h,
                                            [&x](size_t v, uint32_t i) { return v < x.sections[i].bodyBegin; });
        if (after != order.begin()) {
            const uint32_t si = *(after - 1);
            if (h + n <= x.sections[si].bodyEnd) {
                found[si] = 1;
                at = x.sections[si].bodyEnd; // one find is enough for the section
                continue;
            }
        }
        at = h + 1;
    }

    std::vector<KeyAnswers> answers(asked.size());
    for (size_t r = 0; r < places.size(); ++r) {
        const int si = places[r];
        if (si < 0) {
            may[r] = 0; // no section reads no value
            continue;
        }
        const Section &s = x.sections[size_t(si)];
        if (s.laterRuns)
            continue; // its lines stand in more than one place: read
        bool holds = true;
        for (size_t k = 0; k < asked.size() && holds; ++k) {
            const QByteArrayView v = asked[k]->value;
            const size_t length = s.bodyEnd - s.bodyBegin;
            const bool inText =
                k == 0 ? found[size_t(si)] != 0
                       : length >= size_t(v.size()) && memmem(base + s.bodyBegin, length, v.data(), size_t(v.size()));
            holds = inText || writesUnder(x, s, asked[k]->key, answers[k]);
        }
        may[r] = holds;
    }
    return may;
}

QString IniDocument::RawValue::toString() const {
    if (written_)
        return text_.toString();
    return ini::decodeStored(p_, n_, encoding_);
}

void IniDocument::RawValue::appendTo(QString &out) const {
    if (written_)
        out += text_;
    else if (encoding_ == Encoding::Utf8)
        out += QString::fromUtf8(p_, qsizetype(n_));
    else
        cp1250::appendDecoded(out, QByteArrayView(p_, qsizetype(n_)));
}

bool IniDocument::RawValue::operator==(QLatin1StringView ascii) const {
    if (written_)
        return text_ == ascii;
    return QByteArrayView(p_, qsizetype(n_)) == QByteArrayView(ascii.data(), ascii.size());
}

// ---- sections ----

QStringList IniDocument::readSection(const QString &section) const {
    QStringList keys;
    const int si = d_->findSection(section);
    if (si < 0)
        return keys;
    d_->ensureParsed(size_t(si));
    const Section &s = d_->sections[size_t(si)];
    const Entry *es = d_->entries(s);
    const uint32_t c = d_->entryCount(s);
    keys.reserve(c);
    for (uint32_t j = 0; j < c; ++j)
        if (!es[j].raw() && !es[j].deleted())
            keys << d_->keyText(es[j]);
    return keys;
}

QStringList IniDocument::sections() const {
    QStringList names;
    for (const Section &s : d_->sections)
        if (!s.erased)
            names << d_->sectionName(s);
    return names;
}

qsizetype IniDocument::sectionCount() const {
    return std::count_if(d_->sections.begin(), d_->sections.end(), [](const Section &s) { return !s.erased; });
}

void IniDocument::eraseSection(const QString &section) {
    const Key k(section);
    if (d_->findSection(k) < 0)
        return;
    d_->eraseSection(k);
    modified_ = true;
}

void IniDocument::deleteKey(const QString &section, const QString &key) {
    const int si = d_->findSection(section);
    if (si < 0)
        return;
    d_->ensureParsed(size_t(si));
    Section &s = d_->sections[size_t(si)];
    const Key k(key);
    const int ei = d_->findEntry(s, k);
    if (ei < 0)
        return;
    // Marked, not erased: deleting keys one by one from a long section stays linear.
    d_->entries(s)[ei].markDeleted();
    d_->removeSlot(s, k.hash, uint32_t(ei));
    modified_ = true;
}

void IniDocument::clear() {
    modified_ = modified_ || sectionCount() > 0;
    d_->clear();
    newReading();
    loadResult_ = LoadResult::Missing;
}

size_t IniDocument::memoryUsed() const { return d_->memoryUsed(); }

QString readProfileString(const IniDocument &doc, const QString &section, const QString &key, const QString &def) {
    if (!doc.valueExists(section, key))
        return def;
    QString v = doc.readString(section, key).trimmed();
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

} // namespace kx
