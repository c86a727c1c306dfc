/*
 * Tests the text codec for stored settings with data-driven Qt tests: each `_data` slot builds
 * rows and its paired slot fetches them and compares. Going by the rows, `EncodeSettingText` adds
 * 85 to each character's Windows-1252 code and drops any result above 255. `DecodeSettingText`
 * subtracts 85 and drops codes below 85. The round-trip rows pin down which text survives both
 * directions.
 */
#include "settings/setting_text.h"

#include <QtTest>

namespace tolvenar {

namespace {

// The characters of codes first..last of Windows-1252.
QString Windows1252Run(int first, int last) {
    // Codes 0x80 to 0x9F, written out as characters.
    const QString highControls = QStringLiteral(
        "\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d"
        "\u017d\u008f\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a"
        "\u0153\u009d\u017e\u0178");
    QString run;
    for (int code = first; code <= last; ++code) {
        // In Windows-1252, codes 0x80 to 0x9F are not the Unicode characters of the same number,
        // so they come from the table; every other code is used as its own character.
        run += (code >= 0x80 && code <= 0x9F) ? highControls.at(code - 0x80)
                                              : QChar(static_cast<char16_t>(code));
    }
    return run;
}

}  // namespace

// Runs in one process with no GUI; no store or settings are touched, only the two pure functions.
class SettingTextTest : public QObject {
    Q_OBJECT
  private slots:
    void encode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("code 84 becomes 169") << QStringLiteral("T") << QStringLiteral("\u00a9");
        QTest::newRow("code 85 becomes 170") << QStringLiteral("U") << QStringLiteral("\u00aa");
        QTest::newRow("code 170 becomes 255")
            << QStringLiteral("\u00aa") << QStringLiteral("\u00ff");
        // 'a' is 97 and becomes 182, 'b' is 98 and becomes 183, and the 171 between them would
        // pass 255 and vanishes.
        QTest::newRow("code 171 is dropped")
            << QStringLiteral("a\u00abb") << QStringLiteral("\u00b6\u00b7");
        QTest::newRow("codes 171 to 255 are dropped") << Windows1252Run(171, 255) << QString();
        QTest::newRow("codes 43 to 74 land on 0x80 to 0x9F")
            << Windows1252Run(43, 74) << Windows1252Run(0x80, 0x9F);
        // Each of these characters counts by its Windows-1252 code, not its Unicode value: 0x80
        // becomes 0x80 + 85.
        QTest::newRow("0x80 to 0x9F shift by their own codes")
            << Windows1252Run(0x80, 0x9F) << Windows1252Run(0x80 + 85, 0x9F + 85);
        QTest::newRow("key Duration")
            << QStringLiteral("Duration")
            << QStringLiteral("\u2122\u00ca\u00c7\u00b6\u00c9\u00be\u00c4\u00c3");
        QTest::newRow("ISO date") << QStringLiteral("2024-03-18")
                                  << QStringLiteral(
                                         "\u2021\u2026\u2021\u2030\u201a\u2026\u02c6"
                                         "\u201a\u2020\u008d");
        // Both characters first become '?', code 63, and 63 + 85 gives code 148.
        QTest::newRow("outside the code page counts as '?'")
            << QStringLiteral("\u0100\u0080") << QStringLiteral("\u201d\u201d");
        // The emoji is two UTF-16 units but encodes to one character: 'x' 120 + 85 = 205, then '?'
        // as 148, then 'y' 121 + 85 = 206.
        QTest::newRow("a surrogate pair is one character")
            << QStringLiteral("x\U0001F600y") << QStringLiteral("\u00cd\u201d\u00ce");
    }
    void encode() {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(EncodeSettingText(text), encoded);
    }

    void decode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("empty") << QString() << QString();
        // 'a' 97 - 85 = 12 and 'b' 98 - 85 = 13, while 84 would go below zero and is dropped.
        QTest::newRow("code 84 is dropped") << QStringLiteral("aTb") << QStringLiteral("\u000c\r");
        QTest::newRow("code 85 becomes 0") << QStringLiteral("U") << QString(QChar(0));
        QTest::newRow("code 170 becomes 85") << QStringLiteral("\u00aa") << QStringLiteral("U");
        QTest::newRow("code 171 becomes 86") << QStringLiteral("\u00ab") << QStringLiteral("V");
        QTest::newRow("0x80 to 0x9F come back as codes 43 to 74")
            << Windows1252Run(0x80, 0x9F) << Windows1252Run(43, 74);
        // Digits and '-' are all below code 85, so text never encoded decodes to nothing.
        QTest::newRow("hand-written ISO date loses everything")
            << QStringLiteral("2024-03-18") << QString();
        QTest::newRow("hand-written short date loses everything")
            << QStringLiteral("18/03/2024") << QString();
        QTest::newRow("hand-written text keeps only codes 85 and above")
            << QStringLiteral("Mar 18, 2024") << QStringLiteral("\u000c\u001d");
        // U+0100 is dropped, 0x80 is treated as code 128 below 170 and still dropped? No: only
        // 0xFF, 255 - 85 = 170, remains.
        QTest::newRow("outside the code page is dropped")
            << QStringLiteral("\u0100\u0080\u00ff") << QStringLiteral("\u00aa");
    }
    void decode() {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        QCOMPARE(DecodeSettingText(text), decoded);
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("survivor");
        // 170 is the highest code whose encoding, 255, still fits.
        QTest::newRow("codes 0 to 170 survive") << Windows1252Run(0, 170) << Windows1252Run(0, 170);
        QTest::newRow("codes 171 and above are lost")
            << QStringLiteral("caf\u00e9 \u00bd") << QStringLiteral("caf ");
        QTest::newRow("ISO date survives")
            << QStringLiteral("2031-12-31") << QStringLiteral("2031-12-31");
        QTest::newRow("euro sign survives")
            << QStringLiteral("5\u20ac") << QStringLiteral("5\u20ac");
    }
    void roundTrip() {
        QFETCH(QString, text);
        QFETCH(QString, survivor);
        // Checks the pair in order, encode then decode, because only that direction is meant to
        // preserve text.
        QCOMPARE(DecodeSettingText(EncodeSettingText(text)), survivor);
    }
};

}  // namespace tolvenar

QTEST_GUILESS_MAIN(tolvenar::SettingTextTest)
#include "setting_text_test.moc"
