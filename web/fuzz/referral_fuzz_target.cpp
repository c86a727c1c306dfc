// Fuzz target: the referral page's address for arbitrary field texts (any Unicode: line breaks,
// "&", "=", "#", "%", "+", control characters, other scripts). The address parses back to the
// referral page with exactly the six query values, in order, whatever the texts hold.
#include "test_support/fuzz/fuzz_input.h"
#include "web/referral.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

using tolvenar::fuzz::Require;

// Texts from the input as a text box can hold them: the bytes read as UTF-8, where malformed
// sequences become replacement characters. Unicode noncharacters (U+FFFF and the like) become
// replacement characters too: QUrl's decoder turns them into that, and no one types them.
QString TakeText(tolvenar::fuzz::FuzzInput& input) {
    const std::string bytes = input.takeShortBytes();
    QList<uint> characters = QString::fromUtf8(QByteArrayView(bytes)).toUcs4();
    for (uint& character : characters) {
        if (QChar::isNonCharacter(character)) {
            character = QChar::ReplacementCharacter;
        }
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             characters.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tolvenar::fuzz::FuzzInput input(data, size);
    tolvenar::ReferralRequest request;
    request.Name = TakeText(input);
    request.Email = TakeText(input);
    request.Message = TakeText(input);
    request.FriendName = TakeText(input);
    request.FriendEmail = TakeText(input);

    const QString address = tolvenar::ReferralAddress(request);
    const QUrl url(address, QUrl::StrictMode);
    Require(url.isValid(), "the address is a valid URL");
    Require(url.scheme() == QLatin1String("https"), "the address is an https one");
    Require(url.host() == QLatin1String(FUZZ_MAIN_SITE_HOST), "the address is on the main site");
    Require(url.path() == QLatin1String("/ZKOS-refer-a-friend.php"), "the referral page");
    Require(!url.hasFragment(), "no value spills into a fragment");

    const QList<QPair<QString, QString>> expected = {
        {QStringLiteral("taf1"), request.Name},
        {QStringLiteral("taf2"), request.Email},
        {QStringLiteral("taf3"), request.Message},
        {QStringLiteral("taf4"), request.FriendName},
        {QStringLiteral("taf5"), request.FriendEmail},
        {QStringLiteral("taf6"), QStringLiteral("https://" FUZZ_PRODUCT_SITE_HOST "/")},
    };
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    if (items != expected) {
        std::fprintf(stderr, "address: %s\n", address.toUtf8().constData());
        for (qsizetype i = 0; i < items.size() || i < expected.size(); ++i) {
            const auto show = [](const QList<QPair<QString, QString>>& list, qsizetype at) {
                return at < list.size() ? (list[at].first + QLatin1Char('=') + list[at].second)
                                              .toUtf8()
                                              .toPercentEncoding()
                                        : QByteArray("(none)");
            };
            std::fprintf(stderr, "  expected %s\n  parsed   %s\n", show(expected, i).constData(),
                         show(items, i).constData());
        }
    }
    Require(items == expected, "the query holds exactly the six values, in order");
    return 0;
}
