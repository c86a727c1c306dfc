// The refer-a-friend request: its checks and the address of the maker's referral page that
// carries it. No window involved: ui/referral_submission.h shows or opens the result.
#pragma once

#include <QString>

#include <optional>

namespace tolvenar {

// What each box of the refer-a-friend form shows while it holds nothing of the user's.
inline const QString kNamePlaceholder = QStringLiteral("Your Name");
inline const QString kEmailPlaceholder = QStringLiteral("Your Email Address");
inline const QString kMessagePlaceholder = QStringLiteral("Your Message");
inline const QString kFriendNamePlaceholder = QStringLiteral("Friend's Name");
inline const QString kFriendEmailPlaceholder = QStringLiteral("Friend's Email Address");

// The five texts of the form, each already trimmed of leading and trailing spaces.
struct ReferralRequest {
    QString Name;
    QString Email;
    QString Message;
    QString FriendName;
    QString FriendEmail;
};

// `text` without leading and trailing space characters; tabs and line breaks stay.
QString TrimSpaces(const QString& text);

// The request from the five boxes' texts as they stand, each trimmed of spaces.
ReferralRequest MakeReferralRequest(const QString& name, const QString& email,
                                    const QString& message, const QString& friendName,
                                    const QString& friendEmail);

// The form's own checks of the two addresses (distinct, with "@" and "."): the message of
// the first that fails, or nothing.
std::optional<QString> CheckEmailAddresses(const ReferralRequest& request);

// The referral's checks of the five fields in order (empty or still the placeholder): the
// message of the first that fails, or nothing.
std::optional<QString> CheckReferral(const ReferralRequest& request);

// The referral page's address: each value percent-encoded as UTF-8, so the page receives
// exactly the texts of the request; "taf6" carries the product site's front page.
QString ReferralAddress(const ReferralRequest& request);

// The longest referral address handed to the browser: the 8000 octets that every HTTP
// sender and receiver is asked to support (RFC 9110, 4.1); common servers refuse longer
// request lines, and it stays far below what Windows (32767 characters) and Linux
// (128 KiB) accept as one argument of a started browser.
inline constexpr qsizetype kLongestReferralAddress = 8000;

// The message shown instead of opening an address longer than kLongestReferralAddress.
inline const QString kReferralTooLongMessage = QStringLiteral("Your Referral Is Too Long To Send");

// Why the referral cannot be sent: the first failing referral check, or
// kReferralTooLongMessage when its address would be too long to open; nothing when it can.
std::optional<QString> RefuseReferral(const ReferralRequest& request);

// The same for the form's submit, whose address checks come first.
std::optional<QString> RefuseSubmittedReferral(const ReferralRequest& request);

}  // namespace tolvenar
