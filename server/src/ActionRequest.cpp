#include "ActionRequest.h"

namespace server {

namespace {

// As a web server decodes a form: "+" is a space, and only then are the escapes
// decoded, so that "%2B" stays a plus sign.
QString formDecoded(QByteArrayView encoded)
{
    QByteArray bytes = encoded.toByteArray();
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

// A picture upload is the only body that is not the form with the `data` field.
bool isRawUpload(QByteArrayView contentType)
{
    const QByteArray type = contentType.toByteArray().trimmed().toLower();
    return type.startsWith("application/octet-stream") || type.startsWith("image/");
}

}  // namespace

FormFields FormFields::parse(QByteArrayView encoded)
{
    FormFields result;
    for (const QByteArray& pair : encoded.toByteArray().split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        const QByteArrayView key = equals < 0 ? QByteArrayView(pair) : QByteArrayView(pair).first(equals);
        const QByteArrayView value = equals < 0 ? QByteArrayView() : QByteArrayView(pair).sliced(equals + 1);
        result.fields_.append({formDecoded(key), formDecoded(value)});
    }
    return result;
}

std::optional<QString> FormFields::value(QStringView key) const
{
    for (auto field = fields_.crbegin(); field != fields_.crend(); ++field) {
        if (field->first == key)
            return field->second;
    }
    return std::nullopt;
}

std::optional<ActionRequest> readActionRequest(QByteArrayView encodedQuery, const QByteArray& body,
                                               QByteArrayView contentType, QString& error)
{
    ActionRequest request;
    request.query = FormFields::parse(encodedQuery);
    request.action = request.query.value(u"action").value_or(QString());
    request.userToken = request.query.value(u"user_token").value_or(QString());
    request.hash = request.query.value(u"hash").value_or(QString());
    request.body = body;

    if (!isRawUpload(contentType)) {
        if (const auto data = FormFields::parse(body).value(u"data")) {
            request.data = Json::parse(data->toStdString(), nullptr, false);
            if (request.data.is_discarded()) {
                error = QStringLiteral("the data field is not JSON");
                return std::nullopt;
            }
        }
    }
    return request;
}

}  // namespace server
