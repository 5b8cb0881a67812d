#pragma once

#include "Replies.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace server {

// The key/value pairs of a query or of a form-encoded body, in the order sent.
// A key may come twice (a screen repeats an envelope key such as `group_token`, to
// mean its own); lookups take the later, as a form-parsing web server does.
class FormFields {
public:
    // Splits at "&" and at the first "=" of each pair, then decodes as a form: "+"
    // is a space, "%2B" a plus sign, the text UTF-8.
    static FormFields parse(QByteArrayView encoded);

    std::optional<QString> value(QStringView key) const;
    // The first value of the key: the envelope's, before any a screen repeats.
    std::optional<QString> firstValue(QStringView key) const;

private:
    QList<std::pair<QString, QString>> fields_;
};

// One POST to the root address, as the action handlers see it.
struct ActionRequest {
    QString action;
    // The signed caller: the envelope's `user_token`, the first of the query. A screen
    // that sends a `user_token` of its own after it (ranking_classement) names another
    // member, which a handler reads with `query.value`; the signature covers the first.
    QString userToken;
    QString hash;
    FormFields query;
    // The JSON of the body's `data` field; null when the body has none.
    Json data;
    // The body as sent: the raw bytes of an uploaded picture.
    QByteArray body;
};

// Reads the envelope from the encoded query and the body. Every body but a raw
// upload (octet-stream or image content type) is read as a form for `data`; a `data`
// that is not JSON makes the result empty, with `error` saying why.
std::optional<ActionRequest> readActionRequest(QByteArrayView encodedQuery, const QByteArray& body,
                                               QByteArrayView contentType, QString& error);

}  // namespace server
