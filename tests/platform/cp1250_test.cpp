/*
 * Checks that kx::cp1250 maps all 256 bytes to text and back unchanged, encodes Central European
 * letters and the euro sign without loss, and writes '?' for characters the code page lacks.
 */
#include "platform/cp1250.h"

#include <gtest/gtest.h>

TEST(Cp1250, EveryByteReadsAndWritesBackUnchanged) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // The round trip holds for every byte value, including control bytes.
    EXPECT_EQ(kx::cp1250::encode(kx::cp1250::decode(all)), all);
}

TEST(Cp1250, CzechSlovakAndPolishLettersHaveTheirBytes) {
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ľščťžýáíéôäň ąęłńśźż €");
    const QByteArray bytes = kx::cp1250::encode(text);
    // Any '?' would mean a letter fell outside the code page.
    EXPECT_FALSE(bytes.contains('?'));
    EXPECT_EQ(kx::cp1250::decode(bytes), text);
    EXPECT_EQ(kx::cp1250::encode(QStringLiteral("ř")), QByteArray("\xF8"));
    EXPECT_EQ(kx::cp1250::encode(QStringLiteral("Š")), QByteArray("\x8A"));
}

TEST(Cp1250, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(kx::cp1250::encode(QStringLiteral("a→b")), QByteArray("a?b"));
    // The UTF-8 bytes hold one character the code page lacks. It becomes a single '?' even though
    // it takes more than one UTF-16 unit.
    EXPECT_EQ(kx::cp1250::encode(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
    EXPECT_FALSE(kx::cp1250::canEncode(QStringLiteral("ñ→")));
}
