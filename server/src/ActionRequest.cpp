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

// Deepest nesting a posted record may have. The app's records nest a few levels;
// copying or answering a record recurses once per level, so hostile input is
// refused before it can overflow the stack.
constexpr int MAX_DATA_DEPTH = 64;

// The `data` field as JSON, or discarded when it is not JSON or nests too deep.
Json parseData(const std::string& text, bool& tooDeep)
{
    tooDeep = false;
    const Json::parser_callback_t depthGuard = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)
            && depth >= MAX_DATA_DEPTH)
            tooDeep = true;
        return !tooDeep;
    };
    Json data = Json::parse(text, depthGuard, false);
    return tooDeep ? Json(Json::value_t::discarded) : data;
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

std::optional<QString> FormFields::firstValue(QStringView key) const
{
    for (const auto& field : fields_) {
        if (field.first == key)
            return field.second;
    }
    return std::nullopt;
}

std::optional<ActionRequest> readActionRequest(QByteArrayView encodedQuery, const QByteArray& body,
                                               QByteArrayView contentType, QString& error)
{
    ActionRequest request;
    request.query = FormFields::parse(encodedQuery);
    request.action = request.query.value(u"action").value_or(QString());
    request.userToken = request.query.firstValue(u"user_token").value_or(QString());
    request.hash = request.query.value(u"hash").value_or(QString());
    request.body = body;

    if (!isRawUpload(contentType)) {
        if (const auto data = FormFields::parse(body).value(u"data")) {
            bool tooDeep = false;
            request.data = parseData(data->toStdString(), tooDeep);
            if (request.data.is_discarded()) {
                error = tooDeep ? QStringLiteral("the data field nests too deep")
                                : QStringLiteral("the data field is not JSON");
                return std::nullopt;
            }
        }
    }
    return request;
}

}  // namespace server
