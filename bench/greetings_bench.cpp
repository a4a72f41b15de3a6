// The wizard's recipient page and the SMS phone book over 5,000 records, the size
// of a large address book: both read every record and sort the names.
#include "platform/ini.h"
#include "records/records.h"
#include "texts/ui_texts.h"
#include "tools/greetings.h"
#include "tools/phone_book.h"
#include "tools/urlencode.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

// Index (n * 7) % 8 visits all eight first names every eight records, since 7 and 8 share no
// factor; n=1 gives first[7]. Surnames add n % 97, so n=1 gives last[3] + "1".
kx::IniDocument fiveThousandRecords() {
    static const char *first[] = {"Jaroslava", "Šimon", "Žofie", "Čeněk", "Adéla", "Řehoř", "Eva", "Ondřej"};
    static const char *last[] = {"Nováková", "Dvořák", "Černá", "Šťastný", "Adamová", "Žák", "Zelená", "Horák"};
    kx::IniDocument doc;
    // kCountSection serves as both section and key.
    doc.writeInteger(kx::kCountSection, kx::kCountSection, 5000);
    for (int n = 1; n <= 5000; ++n) {
        const QString s = QString::number(n);
        doc.writeString(s, QStringLiteral("jm"), QString::fromUtf8(first[(n * 7) % 8]));
        doc.writeString(s, QStringLiteral("pr"), QString::fromUtf8(last[(n * 3) % 8]) + QString::number(n % 97));
        // Every third record (n % 3 == 0) gets an empty "em", and even records get an empty "mo".
        // "mo" pads n to six digits: n=42 gives "+420 601 000042".
        doc.writeString(s, QStringLiteral("em"), n % 3 ? QStringLiteral("osoba%1@example.org").arg(n) : QString());
        doc.writeString(s, QStringLiteral("mo"),
                        n % 2 ? QStringLiteral("+420 601 %1").arg(n, 6, 10, QLatin1Char('0')) : QString());
    }
    return doc;
}

// Texts and data are set up once. Each iteration builds a fresh wizard state with krokpruvodce 2
// and a sender address, and a fixed date keeps the output independent of the clock.
void RecipientPage(benchmark::State &state) {
    kx::assignCzechTexts();
    const kx::IniDocument doc = fiveThousandRecords();
    for (auto _ : state) {
        kx::GreetingWizardState st;
        st.krokpruvodce = 2;
        st.emailodesilatele = QStringLiteral("jan@example.cz");
        benchmark::DoNotOptimize(kx::renderWizardPage(st, doc, QString(), QDate(2026, 12, 15)));
    }
}
BENCHMARK(RecipientPage)->Unit(benchmark::kMillisecond);

void PhoneBookFill(benchmark::State &state) {
    const kx::IniDocument doc = fiveThousandRecords();
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::fillPhoneBook(doc));
}
BENCHMARK(PhoneBookFill)->Unit(benchmark::kMillisecond);

void EncodeLongText(benchmark::State &state) {
    // Repeating the phrase 100 times makes one long input.
    const QString text = QStringLiteral("Milá Jano, vše nejlepší k narozeninám! ").repeated(100);
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::urlEncode1250(text));
}
BENCHMARK(EncodeLongText)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
