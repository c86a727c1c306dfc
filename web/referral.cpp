/*
 * Builds, checks and encodes the refer-a-friend request. The texts are trimmed once. Submission
 * runs the e-mail checks, then the per-field emptiness checks, then measures the whole address,
 * and each step returns its first failure message. ReferralAddress joins the fixed page with six
 * percent-encoded values.
 */
#include "web/referral.h"

#include "web/links.h"

#include <QUrl>

namespace tolvenar {

namespace {

// A box still showing its placeholder counts as empty, so "Your Name" typed by the user is refused
// too.
bool IsEmptyField(const QString& value, const QString& placeholder) {
    return value.isEmpty() || value == placeholder;
}

// RFC 3986 unreserved characters stay, everything else of the UTF-8 bytes becomes %XX.
QString EncodedValue(const QString& value) {
    // So "&", "=", "#" and "+" inside a text cannot split the query or start a fragment: "a&b=c"
    // becomes "a%26b%3Dc".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    // Only U+0020 is trimmed. For "  ab " first stops at 2 and end at 4, giving "ab". An all-space
    // text yields an empty string, as end stops at first.
    while (first < end && text.at(first) == QLatin1Char(' ')) {
        ++first;
    }
    while (end > first && text.at(end - 1) == QLatin1Char(' ')) {
        --end;
    }
    return text.sliced(first, end - first);
}

ReferralRequest MakeReferralRequest(const QString& name, const QString& email,
                                    const QString& message, const QString& friendName,
                                    const QString& friendEmail) {
    return {TrimSpaces(name), TrimSpaces(email), TrimSpaces(message), TrimSpaces(friendName),
            TrimSpaces(friendEmail)};
}

std::optional<QString> CheckEmailAddresses(const ReferralRequest& request) {
    if (request.Email == request.FriendEmail) {
        return QStringLiteral("Please Enter Distinct Email Addresses");
    }
    const QString improper = QStringLiteral("Please Enter Proper Email Address");
    for (const QString* address : {&request.Email, &request.FriendEmail}) {
        if (!address->contains(QLatin1Char('@'))) {
            return improper;
        }
    }
    for (const QString* address : {&request.Email, &request.FriendEmail}) {
        if (!address->contains(QLatin1Char('.'))) {
            return improper;
        }
    }
    return std::nullopt;
}

std::optional<QString> CheckReferral(const ReferralRequest& request) {
    struct Field {
        const QString& Value;
        const QString& Placeholder;
        const char* Message;
    };
    // The array's order decides which message wins when several fields are empty: an empty Name is
    // reported before an empty Email.
    const Field fields[] = {
        {request.Name, kNamePlaceholder, "Please Enter Your Name"},
        {request.Email, kEmailPlaceholder, "Please Enter Your Email"},
        {request.Message, kMessagePlaceholder, "Please Enter Your Message"},
        {request.FriendName, kFriendNamePlaceholder, "Please Enter Your Friend's Name"},
        {request.FriendEmail, kFriendEmailPlaceholder, "Please Enter Your Friend's Email"},
    };
    for (const Field& field : fields) {
        if (IsEmptyField(field.Value, field.Placeholder)) {
            return QString::fromUtf8(field.Message);
        }
    }
    return std::nullopt;
}

QString ReferralAddress(const ReferralRequest& request) {
    return QStringLiteral("https://") + MainSiteHost() +
           QStringLiteral("/ZKOS-refer-a-friend.php?taf1=") + EncodedValue(request.Name) +
           QStringLiteral("&taf2=") + EncodedValue(request.Email) + QStringLiteral("&taf3=") +
           EncodedValue(request.Message) + QStringLiteral("&taf4=") +
           EncodedValue(request.FriendName) + QStringLiteral("&taf5=") +
           EncodedValue(request.FriendEmail) + QStringLiteral("&taf6=") +
           EncodedValue(ProductSiteFrontPage());
}

std::optional<QString> RefuseReferral(const ReferralRequest& request) {
    if (const auto message = CheckReferral(request)) {
        return message;
    }
    // Measures the encoded address, so non-ASCII text grows fast: "ö" is two UTF-8 bytes and
    // becomes six characters, "%C3%B6".
    if (ReferralAddress(request).size() > kLongestReferralAddress) {
        return kReferralTooLongMessage;
    }
    return std::nullopt;
}

std::optional<QString> RefuseSubmittedReferral(const ReferralRequest& request) {
    // Address checks come first: with both e-mails empty the submit reports distinct addresses,
    // not a missing name.
    if (const auto message = CheckEmailAddresses(request)) {
        return message;
    }
    return RefuseReferral(request);
}

}  // namespace tolvenar
