/*
 * Takes a sign-up, checks it and keeps it in the signins table. The address comes twice, in the
 * query, where it also yields the value the request is signed with, and in the body; the two must
 * agree. An address already held by a member or a waiting sign-up is refused with its own error
 * number, which other refusals lack.
 */
#include "actions/SigninActions.h"

#include "ActionRouter.h"
#include "Database.h"
#include "RecordFields.h"
#include "Replies.h"
#include "RequestSignature.h"

#include <QRegularExpression>
#include <QString>

#include <optional>

namespace server {

namespace {

// The refusal of an address that already has an account.
constexpr int kEmailExists = 9001;

// Counted in QString units, so a precomposed é counts as one.
constexpr int kNameLength = 35, kEmailLength = 55;

// Sign-ups wait here for someone to turn them into members.
const QString kCreateTable = QStringLiteral(R"(
CREATE TABLE IF NOT EXISTS signins (
    email      TEXT PRIMARY KEY,
    language   TEXT NOT NULL,
    company    TEXT NOT NULL,
    firstname  TEXT NOT NULL,
    lastname   TEXT NOT NULL
))");

// The letters the wizard lets through, for a company (with digits) or a name.
bool isWizardText(const QString& text, bool withDigits)
{
    static const QRegularExpression company(
        QStringLiteral("^[a-zA-Z0-9 \\-ÀÁÂÄÆÇÈÉÊËÎÏÒÔÓÖÙÚÛÜàáâäæçèéêëîïòóôõöùúûüŒœ]+$"));
    static const QRegularExpression name(
        QStringLiteral("^[a-zA-Z \\-ÀÁÂÄÆÇÈÉÊËÎÏÒÔÓÖÙÚÛÜàáâäæçèéêëîïòóôõöùúûüŒœ]+$"));
    // The patterns allow blanks anywhere, so the comparison with the trimmed text is what refuses
    // " Anna" while "Anna Maria" passes.
    return text.trimmed() == text && !text.isEmpty() && text.size() <= kNameLength &&
           (withDigits ? company : name).match(text).hasMatch();
}

bool isWizardEmail(const QString& email)
{
    // Capitals are refused, not converted, and the domain needs at least one dot.
    static const QRegularExpression shape(QStringLiteral("^[a-z0-9.\\-]+@[a-z0-9\\-]+(\\.[a-z0-9\\-]+)+$"));
    return email.size() <= kEmailLength && shape.match(email).hasMatch();
}

Json signinNew(const ActionContext& context, const ActionRequest& request)
{
    const QString email = request.query.value(u"email").value_or(QString());
    if (!request.data.is_object())
        return errorReply("no sign-up data");
    const auto language = textOf(request.data, "language");
    const auto company = textOf(request.data, "company");
    const auto firstname = textOf(request.data, "firstname");
    const auto lastname = textOf(request.data, "lastname");
    const auto bodyEmail = textOf(request.data, "email");
    if (!language || (*language != u"fr" && *language != u"nl" && *language != u"en"))
        return errorReply("unknown language");
    if (!company || !isWizardText(*company, true) || !firstname || !isWizardText(*firstname, false) || !lastname ||
        !isWizardText(*lastname, false))
        return errorReply("malformed name");
    // An address missing from the body also counts as different, so the one stored is the one the
    // signing value was made from.
    if (!isWizardEmail(email) || bodyEmail != email)
        return errorReply("malformed e-mail address");

    // Addresses in users may hold capitals and are lowered for the comparison; those in signins
    // passed the lower-case pattern before they were stored.
    auto known = context.database.run(
        QStringLiteral("SELECT 1 FROM users WHERE lower(email) = ? UNION SELECT 1 FROM signins WHERE email = ?"),
        {email, email});
    // A failed query must not pass for an empty result, which would mean the address is free.
    if (!known)
        return errorReply("the sign-up could not be stored");
    if (known->next()) {
        Json refusal = errorReply("an account with this e-mail address exists");
        refusal["errnum"] = kEmailExists;
        return refusal;
    }
    // The primary key also refuses an address stored since the lookup; that case gets this general
    // error, without errnum.
    if (!context.database.run(
            QStringLiteral("INSERT INTO signins (email, language, company, firstname, lastname) VALUES (?, ?, ?, ?, ?)"),
            {email, *language, *company, *firstname, *lastname}))
        return errorReply("the sign-up could not be stored");
    return successReply(Json{{"signindatas",
                              {{"email", email.toStdString()},
                               {"language", language->toStdString()},
                               {"company", company->toStdString()},
                               {"firstname", firstname->toStdString()},
                               {"lastname", lastname->toStdString()}}}});
}

}  // namespace

void addSigninActions(ActionRouter& router, const ActionContext& context)
{
    // Both statements of signinNew need the table, so it is created before the action is
    // registered.
    context.database.run(kCreateTable);
    // Whoever signs up has no account yet: the request is signed with the SHA-1 digest
    // of the address in its query.
    router.add(QStringLiteral("signin_new"),
               {.handle = [context](const ActionRequest& request) { return signinNew(context, request); },
                .signingValue = [](const ActionRequest& request) -> std::optional<QByteArray> {
                    // The digest covers the UTF-8 bytes of the address as the query holds it,
                    // neither trimmed nor lowered, so the signer must hash the same text.
                    const auto email = request.query.value(u"email");
                    return email ? std::optional(sha1Hex(email->toUtf8())) : std::nullopt;
                }});
}

}  // namespace server
