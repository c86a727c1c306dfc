// The referral request: the form's checks in their order, and an address that hands the
// referral page exactly the texts entered, whatever they contain.
#include "web/referral.h"
#include "test_support/expected_hosts.h"
#include "test_support/url_recorder.h"
#include "web/links.h"

#include <QUrlQuery>
#include <QtTest>

#include <random>

namespace tolvenar {

using namespace tolvenar::testing;

namespace {

// Host expected in every opened address; the macro is pasted into a string literal, so it must
// expand to one.
const QString kMain = QStringLiteral(TEST_MAIN_SITE_HOST);
// Expected sixth value (taf6) of every referral address, whatever the user typed.
const QString kProductFrontPage = QStringLiteral("https://" TEST_PRODUCT_SITE_HOST "/");

// Two different valid addresses, so the baseline row passes the distinctness check.
const QString kValid = QStringLiteral("ann@example.org");
const QString kFriendValid = QStringLiteral("bob@example.net");
// Message box as first shown, with a trailing CR LF; it differs from kMessagePlaceholder and is
// sent as it stands.
const QString kUntouchedMessage = QStringLiteral("Your Message\r\n");

// The six query values of an address, in order, decoded; the keys must be taf1..taf6.
QStringList QueryValues(const QUrl& url) {
    QStringList values;
    // FullyDecoded turns every %XX back into characters, so values compare directly with the texts
    // typed.
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Each key must sit in its own position: item 0 must be "taf1", item 5 "taf6". On a
        // mismatch a one-element list naming the key is returned, so the QCOMPARE that follows
        // fails and shows it.
        if (items[i].first != QStringLiteral("taf%1").arg(i + 1)) {
            return {QStringLiteral("unexpected key ") + items[i].first};
        }
        values.append(items[i].second);
    }
    return values;
}

// Text built from pieces that break unescaped query strings, plus letters and other scripts.
QString RandomText(std::mt19937& random, int maxPieces) {
    // Built once on the first call. It holds query delimiters, ready-made %XX and "taf1=x"
    // fragments, line breaks, characters outside the BMP (surrogate pairs, a joiner sequence) and
    // right-to-left scripts.
    static const QStringList pieces = {"a",
                                       "Z",
                                       "7",
                                       " ",
                                       "&",
                                       "=",
                                       "#",
                                       "%",
                                       "+",
                                       "?",
                                       "/",
                                       "\r",
                                       "\n",
                                       "\r\n",
                                       "\t",
                                       ";",
                                       "%41",
                                       "%%",
                                       "taf1=x",
                                       "\u00e9",
                                       "\u00df",
                                       "\u20ac",
                                       "\U0001F600",
                                       "\U0001F469\u200D\U0001F4BB",
                                       "\u05e9\u05dc\u05d5\u05dd",
                                       "\u0645\u0631\u062d\u0628\u0627",
                                       "\u4e2d\u6587",
                                       "~",
                                       "-",
                                       ".",
                                       "_",
                                       "*",
                                       "'",
                                       "(",
                                       ")",
                                       "!",
                                       "\"",
                                       "<",
                                       ">",
                                       "\\",
                                       "@",
                                       "[",
                                       "]",
                                       "{",
                                       "}",
                                       "|"};
    // Both ends are inclusive, so the result may be empty; callers prefix "x" so that no field
    // ends up empty.
    std::uniform_int_distribution<int> count(0, maxPieces);
    std::uniform_int_distribution<qsizetype> pick(0, pieces.size() - 1);
    QString text;
    // Draws the piece count once, then appends that many independently picked pieces, repeats
    // allowed.
    for (int i = count(random); i > 0; --i) {
        text += pieces[pick(random)];
    }
    return text;
}

}  // namespace

// QtTest runs each private slot as a test; a slot named X_data supplies the rows that X reads with
// QFETCH.
class ReferralTest : public QObject {
    Q_OBJECT
  private slots:
    // TrimSpaces drops only U+0020 at both ends; tabs, CR LF and U+00A0 survive, and all-space
    // text becomes empty.
    void trimsOnlySpaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("spaces both ends") << "  Ann Lee  "
                                          << "Ann Lee";
        QTest::newRow("only spaces") << "   "
                                     << "";
        QTest::newRow("tabs and line breaks stay") << " \tAnn\r\n "
                                                   << "\tAnn\r\n";
        QTest::newRow("no-break space stays") << "\u00a0Ann"
                                              << "\u00a0Ann";
        QTest::newRow("empty") << ""
                               << "";
    }
    void trimsOnlySpaces() {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(TrimSpaces(text), trimmed);
    }

    // Field contents as the boxes hold them → the one refusal, or the values sent.
    void submitRefusesOnFirstFailingCheckOrSendsAddress_data() {
        // Order matches the MakeReferralRequest arguments: indices 0 to 4.
        QTest::addColumn<QStringList>("fields");  // name, email, message, friend, friend email
        QTest::addColumn<QString>("message");
        // Left empty when the row expects a refusal, since nothing is opened then.
        QTest::addColumn<QStringList>("sent");  // taf1..taf5 when the page opens

        // Baseline that passes every check; each row below changes only what it names.
        const QStringList good = {"Ann", kValid, "Try this", "Bob", kFriendValid};
        // Copies the baseline and replaces one field, e.g. with(1, "x") swaps the user's email.
        auto with = [&good](int index, const QString& value) {
            QStringList fields = good;
            fields[index] = value;
            return fields;
        };
        auto withEmails = [&good](const QString& email, const QString& friendEmail) {
            QStringList fields = good;
            fields[1] = email;
            fields[4] = friendEmail;
            return fields;
        };
        const QString distinct = "Please Enter Distinct Email Addresses";
        const QString proper = "Please Enter Proper Email Address";

        // Two empty addresses are equal, so the distinctness refusal comes before the
        // proper-address one.
        QTest::newRow("both addresses empty") << withEmails("", "") << distinct << QStringList();
        QTest::newRow("same address, other fields empty")
            << QStringList{"", kValid, "", "", kValid} << distinct << QStringList();
        // Addresses are compared after trimming, so these two count as the same.
        QTest::newRow("same once trimmed")
            << withEmails("  " + kValid, kValid + " ") << distinct << QStringList();
        // The two placeholders differ, so they pass distinctness and fail as improper addresses.
        QTest::newRow("both placeholders")
            << withEmails(kEmailPlaceholder, kFriendEmailPlaceholder) << proper << QStringList();
        QTest::newRow("user address without @")
            << with(1, "ann.example.org") << proper << QStringList();
        QTest::newRow("friend address without @")
            << with(4, "bob.example.net") << proper << QStringList();
        QTest::newRow("@ but no dot") << with(1, "ann@example") << proper << QStringList();
        QTest::newRow("friend @ but no dot") << with(4, "bob@net") << proper << QStringList();
        // A dot anywhere, even before the @, satisfies the check.
        QTest::newRow("dot before the @ is enough")
            << with(1, "ann.lee@example") << QString()
            << QStringList{"Ann", "ann.lee@example", "Try this", "Bob", kFriendValid};
        // The comparison is case-sensitive.
        QTest::newRow("addresses differing in case are distinct")
            << withEmails("Ann@Example.org", "ann@example.org") << QString()
            << QStringList{"Ann", "Ann@Example.org", "Try this", "Bob", "ann@example.org"};
        // Only the exact placeholder text, after trimming, counts as not entered.
        QTest::newRow("name still the placeholder")
            << with(0, "Your Name") << "Please Enter Your Name" << QStringList();
        QTest::newRow("name placeholder with spaces")
            << with(0, "  Your Name ") << "Please Enter Your Name" << QStringList();
        QTest::newRow("name only spaces")
            << with(0, "   ") << "Please Enter Your Name" << QStringList();
        QTest::newRow("name placeholder in small letters counts as entered")
            << with(0, "your name") << QString()
            << QStringList{"your name", kValid, "Try this", "Bob", kFriendValid};
        // Only outer spaces are trimmed, so the trailing CR LF stays and the box no longer equals
        // the placeholder.
        QTest::newRow("untouched message box is sent with its line break")
            << with(2, kUntouchedMessage) << QString()
            << QStringList{"Ann", kValid, kUntouchedMessage, "Bob", kFriendValid};
        QTest::newRow("emptied message box holds the bare placeholder")
            << with(2, kMessagePlaceholder) << "Please Enter Your Message" << QStringList();
        QTest::newRow("message empty")
            << with(2, "") << "Please Enter Your Message" << QStringList();
        QTest::newRow("friend's name placeholder")
            << with(3, kFriendNamePlaceholder) << "Please Enter Your Friend's Name"
            << QStringList();
        // With name, message and friend's name all empty, the name refusal wins; the next row
        // shows message before friend's name.
        QTest::newRow("name checked before message")
            << QStringList{"", kValid, "", "", kFriendValid} << "Please Enter Your Name"
            << QStringList();
        QTest::newRow("message checked before friend's name")
            << QStringList{"Ann", kValid, " ", "", kFriendValid} << "Please Enter Your Message"
            << QStringList();
        // Outer spaces are trimmed but the inner one stays; the address still holds @ and a dot,
        // so it passes.
        QTest::newRow("pasted space inside an address reaches the page")
            << with(1, " ann lee@example.org ") << QString()
            << QStringList{"Ann", "ann lee@example.org", "Try this", "Bob", kFriendValid};
        QTest::newRow("characters that break a query go through unchanged")
            << with(2, "A & B = C #1 + 50% ?x=y") << QString()
            << QStringList{"Ann", kValid, "A & B = C #1 + 50% ?x=y", "Bob", kFriendValid};
        QTest::newRow("line breaks and tabs stay, outer spaces go")
            << with(2, "  \tHi,\r\nsee this\r\n  ") << QString()
            << QStringList{"Ann", kValid, "\tHi,\r\nsee this\r\n", "Bob", kFriendValid};

        // The address handed to the browser is at most 8000 octets, the length every HTTP
        // implementation must accept; the field checks come first.
        const QString tooLong = QStringLiteral("Your Referral Is Too Long To Send");
        // Room left for the message: 8000 minus the length of the address built with an empty
        // message. Each 'm' encodes as one octet, so a message of room letters makes the address
        // exactly 8000 octets. E.g. a 300-octet base gives room 7700.
        const qsizetype room =
            8000 -
            (ReferralAddress(MakeReferralRequest(good[0], good[1], "", good[3], good[4])).size());
        const QString fits(room, QLatin1Char('m'));
        // 1 << 20 = 1048576 characters.
        const QString megabyte(1 << 20, QLatin1Char('m'));
        QTest::newRow("address of the longest length opens")
            << with(2, fits) << QString() << QStringList{"Ann", kValid, fits, "Bob", kFriendValid};
        // One more letter makes the address 8001 octets.
        QTest::newRow("one character more is too long")
            << with(2, fits + "m") << tooLong << QStringList();
        QTest::newRow("a megabyte message is too long")
            << with(2, megabyte) << tooLong << QStringList();
        QTest::newRow("a megabyte name is too long")
            << with(0, megabyte) << tooLong << QStringList();
        // A euro sign is one QChar but encodes as %E2%82%AC, nine octets, so room/3 of them is
        // about three times room. E.g. 2566 signs give 23094 octets.
        QTest::newRow("the length counts the encoded address")
            << with(2, QString(room / 3, QChar(0x20AC))) << tooLong << QStringList();
        // Field checks run before the length check, so the megabyte message is never the reason
        // given.
        QTest::newRow("a missing name is reported before the length")
            << QStringList{"", kValid, megabyte, "Bob", kFriendValid} << "Please Enter Your Name"
            << QStringList();
        QTest::newRow("same addresses are reported before the length")
            << QStringList{"Ann", kValid, megabyte, "Bob", kValid} << distinct << QStringList();

        QTest::newRow("letters of other scripts")
            << with(0, "J\u00f6rg \u05e9\u05dc\u05d5\u05dd \U0001F600") << QString()
            << QStringList{"J\u00f6rg \u05e9\u05dc\u05d5\u05dd \U0001F600", kValid, "Try this",
                           "Bob", kFriendValid};
    }
    // value_or(QString()) turns "no refusal" into an empty string, so it matches rows whose
    // message is empty.
    void submitRefusesOnFirstFailingCheckOrSendsAddress() {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        QFETCH(QStringList, sent);
        const ReferralRequest request =
            MakeReferralRequest(fields[0], fields[1], fields[2], fields[3], fields[4]);

        QCOMPARE(RefuseSubmittedReferral(request).value_or(QString()), message);

        // Refused rows stop here; only accepted ones build and open an address.
        if (!message.isEmpty()) {
            return;
        }
        // The recorder collects what OpenWebPage opens, so exactly one URL is expected.
        UrlRecorder urls;
        OpenWebPage(ReferralAddress(request));
        QCOMPARE(urls.opened.size(), 1);
        const QUrl& url = urls.opened[0];
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.host(), kMain);
        QCOMPARE(url.path(), QStringLiteral("/ZKOS-refer-a-friend.php"));
        // An unescaped '#' in a value would have started a fragment here.
        QCOMPARE(url.fragment(), QString());
        // The five sent values must arrive as taf1..taf5, with the product front page appended as
        // taf6.
        QCOMPARE(QueryValues(url), sent + QStringList{kProductFrontPage});
    }

    // The e-mail checks belong to the form; the referral itself checks all five fields.
    void referralChecksEveryField_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("message");
        // With everything empty, the name refusal comes first.
        QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << "Please Enter Your Name";
        QTest::newRow("email placeholder")
            << QStringList{"Ann", kEmailPlaceholder, "Hi", "Bob", kFriendValid}
            << "Please Enter Your Email";
        QTest::newRow("email empty")
            << QStringList{"Ann", "", "Hi", "Bob", kFriendValid} << "Please Enter Your Email";
        QTest::newRow("friend's email placeholder")
            << QStringList{"Ann", kValid, "Hi", "Bob", kFriendEmailPlaceholder}
            << "Please Enter Your Friend's Email";
        QTest::newRow("friend's email empty")
            << QStringList{"Ann", kValid, "Hi", "Bob", ""} << "Please Enter Your Friend's Email";
        // RefuseReferral has no distinctness check, unlike RefuseSubmittedReferral.
        QTest::newRow("same addresses are no concern of the referral")
            << QStringList{"Ann", kValid, "Hi", "Bob", kValid} << QString();
    }
    void referralChecksEveryField() {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        const ReferralRequest request =
            MakeReferralRequest(fields[0], fields[1], fields[2], fields[3], fields[4]);
        QCOMPARE(RefuseReferral(request).value_or(QString()), message);
    }

    // Whatever the user types, the page receives exactly the six values, and the address the
    // browser gets is the one built, escapes untouched.
    void arbitraryTextsReachThePageUnchanged() {
        // A fixed seed gives the same texts on every run, so a failure can be repeated.
        std::mt19937 random(20261212);
        UrlRecorder urls;
        // Rounds 0, 50, …, 350 (eight of them) use long messages.
        for (int round = 0; round < 400; ++round) {
            // "x" keeps every field filled and off its placeholder, so the page opens; a long
            // message of at most 150 pieces (33 characters each once encoded, at most) keeps the
            // address within the longest one sent.
            const int longest = round % 50 == 0 ? 150 : 12;
            // Built directly rather than through MakeReferralRequest, so nothing is trimmed. The
            // expected values are therefore the raw texts, trailing spaces and tabs included.
            ReferralRequest request{"x" + RandomText(random, 12), "x" + RandomText(random, 12),
                                    "x" + RandomText(random, longest), "x" + RandomText(random, 12),
                                    "x" + RandomText(random, 12)};
            const QStringList expected = {request.Name,        request.Email,
                                          request.Message,     request.FriendName,
                                          request.FriendEmail, kProductFrontPage};
            const QString address = ReferralAddress(request);
            // StrictMode rejects stray characters and bad % sequences, so this proves every
            // character was escaped; toLatin1 is lossless only because the address is ASCII.
            QVERIFY2(QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode).isValid(),
                     qPrintable(address));
            QCOMPARE(QueryValues(QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode)),
                     expected);

            // An empty optional means the referral is accepted.
            QVERIFY(!RefuseReferral(request));
            // The recorder lives across rounds, so it is cleared to hold this round's single URL.
            urls.opened.clear();
            OpenWebPage(address);
            QCOMPARE(urls.opened.size(), 1);
            // The encoded form must equal the built string octet for octet: no re-escaping or
            // normalising on the way.
            QCOMPARE(urls.opened[0].toEncoded(), address.toLatin1());
            QCOMPARE(QueryValues(urls.opened[0]), expected);
        }
    }

    // Only unreserved characters travel as themselves; everything else is %XX of UTF-8.
    void valuesAreEncodedAsUtf8Bytes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("encoded");
        // RFC 3986 unreserved characters: letters, digits, '-', '.', '_' and '~'.
        QTest::newRow("unreserved stay") << "Az09-._~"
                                         << "Az09-._~";
        // Each delimiter is escaped, including '%' itself as %25, so "%f" cannot be misread.
        QTest::newRow("query delimiters") << "a&b=c#d+e%f"
                                          << "a%26b%3Dc%23d%2Be%25f";
        QTest::newRow("space and line break") << "a b\r\n"
                                              << "a%20b%0D%0A";
        // U+00F6 is the two UTF-8 bytes C3 B6.
        QTest::newRow("two-byte letter") << "\u00f6"
                                         << "%C3%B6";
        // One QString surrogate pair becomes one code point, the four bytes F0 9F 98 80.
        QTest::newRow("emoji") << "\U0001F600"
                               << "%F0%9F%98%80";
    }
    void valuesAreEncodedAsUtf8Bytes() {
        QFETCH(QString, name);
        QFETCH(QString, encoded);
        const QString address = ReferralAddress({name, kValid, "m", "Bob", kFriendValid});
        // The name is the first query item, right after '?', and ends at the next '&'.
        QVERIFY2(address.startsWith("https://" + kMain +
                                    "/ZKOS-refer-a-friend.php?taf1=" + encoded + "&taf2="),
                 qPrintable(address));
        // taf6 comes last, with ':' and '/' escaped like any other reserved character.
        QVERIFY(address.endsWith("&taf6=https%3A%2F%2F" TEST_PRODUCT_SITE_HOST "%2F"));
    }
};

}  // namespace tolvenar

// QTEST_MAIN supplies main and runs every slot. The moc include is needed because the Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(tolvenar::ReferralTest)
#include "referral_test.moc"
