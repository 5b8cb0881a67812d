#include "models/Label.h"

#include "models/AppEdition.h"
#include "models/Model.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/events/EventTypes.h"
#include "runtime/net/UrlLoader.h"
#include "runtime/xml/XmlParser.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>

namespace {

// This file's authority to write into the model registry.
struct SE {
    static inline const Namespace NAME_SPACE{"application", AppEdition::APPLICATION_NAMESPACE};
};

constexpr const char* kPlace = "Label::loadLabels";

// One load of the labels file, retried until a reply parses and the callback takes it.
class LabelsFileLoad : public rt::Trackable {
public:
    explicit LabelsFileLoad(Label::LabelsCallback callback) : callback_(std::move(callback))
    {
        loader_.addEventListener(rt::events::COMPLETE, rt::bind(this, &LabelsFileLoad::onComplete));
        loader_.addEventListener(rt::events::IO_ERROR, rt::bind(this, &LabelsFileLoad::onError));
    }

    void start()
    {
        rt::UrlRequest request;
        request.url = AppEdition::ROOT_URL() + Label::LABELS_FILE;
        loader_.load(request);
    }

    // Nothing of this load runs any more: no event of its transfer, no retry.
    void cancel()
    {
        loader_.close();
        rt::juggler().killDelayedCallsOf(*this);
    }

private:
    void onComplete(rt::Event&)
    {
        const rt::XmlParseResult parsed = rt::parseXml(loader_.data());
        if (!parsed.root) {
            retry("the labels file does not parse (" + parsed.error + ")");
            return;
        }
        try {
            callback_(*parsed.root);
        } catch (const std::exception& e) {
            retry(std::string("the labels were refused: ") + e.what());
            return;
        }
        rt::log::info(kPlace, "labels loaded");
    }

    void onError(rt::Event& event)
    {
        const auto* error = dynamic_cast<const rt::ErrorEvent*>(&event);
        retry("the labels file did not load (" + (error ? error->text : std::string("unknown error")) + ")");
    }

    void retry(const std::string& why)
    {
        rt::log::warn(kPlace, why + "; trying again in 3 s");
        rt::juggler().delayedCall(Label::RETRY_DELAY, rt::bind(this, &LabelsFileLoad::start));
    }

    rt::UrlLoader loader_;
    Label::LabelsCallback callback_;
};

std::shared_ptr<LabelsFileLoad>& currentLoad()
{
    static std::shared_ptr<LabelsFileLoad> load;
    return load;
}

const std::string* textOf(const rt::XmlElement& labels, const std::string& key, const std::string& lang)
{
    for (const rt::XmlElement* element : labels.children(key))
        if (const rt::XmlElement* text = element->child(lang))
            return &text->text();
    return nullptr;
}

// Replaces each "%*%key%**%" of `text` by that key's text. The key is the shortest run
// up to the next closing mark and holds no line break; inserted texts are not searched.
std::string expandNested(const std::string& text, const rt::XmlElement& labels, const std::string& lang)
{
    const std::string_view open(Label::NESTED_OPEN);
    const std::string_view close(Label::NESTED_CLOSE);
    std::string out;
    std::size_t copied = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t start = text.find(open, from);
        if (start == std::string::npos)
            break;
        const std::size_t keyStart = start + open.size();
        const std::size_t end = text.find(close, keyStart);
        if (end == std::string::npos)
            break;
        const std::string key = text.substr(keyStart, end - keyStart);
        if (key.find_first_of("\r\n") != std::string::npos) {
            from = start + 1;
            continue;
        }
        out.append(text, copied, start - copied);
        const std::string* nested = textOf(labels, key, lang);
        out += nested ? *nested : "null";
        copied = from = end + close.size();
    }
    out.append(text, copied);
    return out;
}

constexpr const char* kPatchPlace = "Label::computeOptionalLabels";

void applyPatchEntry(rt::XmlElement& labels, const rt::Record& entry)
{
    const rt::Record* id = rt::fieldOf(entry, "xml_id", rt::Shape::Text);
    const rt::Record* node = rt::fieldOf(entry, "xml_node", rt::Shape::Text);
    if (!id || id->get_ref<const std::string&>().empty() || !node) {
        rt::log::warn(kPatchPlace, "a patch entry without xml_id or xml_node is skipped");
        return;
    }
    const std::string& key = id->get_ref<const std::string&>();
    // Parsed before anything is removed, so a broken patch loses nothing.
    rt::XmlParseResult parsed = rt::parseXml(node->get_ref<const std::string&>());
    if (!parsed.root) {
        rt::log::warn(kPatchPlace, "the patch of \"" + key + "\" does not parse (" + parsed.error + "); the label is kept");
        return;
    }
    std::erase_if(labels.children(), [&](const rt::XmlElement& element) { return element.name() == key; });
    labels.appendChild(std::move(*parsed.root));
}

rt::XmlElement labelElement(const char* key, const char* fr, const char* nl, const char* en)
{
    rt::XmlElement label(key);
    for (const auto& [lang, text] : {std::pair{Model::FR, fr}, std::pair{Model::NL, nl}, std::pair{Model::EN, en}}) {
        rt::XmlElement translation(lang);
        translation.setText(text);
        label.appendChild(std::move(translation));
    }
    return label;
}

}  // namespace

std::string Label::label(const std::string& label_id, const std::string& lang)
{
    const std::string language = lang.empty() ? Model::getText(Model::LANGUAGE) : lang;
    const rt::XmlElement& labels = Label::LABELS();
    const std::string* text = textOf(labels, label_id, language);
    return text ? expandNested(*text, labels, language) : std::string();
}

void Label::loadLabels(LabelsCallback callback)
{
    auto& load = currentLoad();
    // The load replaced may be the one whose callback is running: it goes at the frame's end.
    if (load) {
        load->cancel();
        rt::Runtime::current().releaseLater(std::move(load));
    }
    load = std::make_shared<LabelsFileLoad>(std::move(callback));
    load->start();
}

void Label::computeOptionalLabels(const rt::Record& optionalLabels)
{
    if (!optionalLabels.is_object())
        return;
    // The checksum goes back to the server in every query: only a text or a number is one.
    if (const auto checksum = rt::field(optionalLabels, "checksum"); checksum && rt::truthy(*checksum)) {
        if (rt::hasShape(*checksum, rt::Shape::Text) || rt::hasShape(*checksum, rt::Shape::Number))
            Model::setInfos(Model::LABELS_CHECKSUM, *checksum, SE::NAME_SPACE);
        else
            rt::log::warn(kPatchPlace, "a checksum that is neither text nor number is ignored");
    }
    Label* owner = current();
    if (const rt::Record* entries = rt::fieldOf(optionalLabels, "labels", rt::Shape::Array); entries && owner)
        for (const rt::Record& entry : *entries)
            applyPatchEntry(owner->labels_, entry);
}

const rt::XmlElement& Label::LABELS()
{
    static const rt::XmlElement none("labels");
    const Label* owner = current();
    return owner ? owner->labels_ : none;
}

rt::XmlElement Label::builtInLabels()
{
    rt::XmlElement labels("labels");
    labels.appendChild(labelElement("access-txt1", "Votre code d'accès", "Uw Zarnet ID", "Your Zarnet ID"));
    labels.appendChild(labelElement("access-btn-txt1", "Valider", "Bevestigen", "Validate"));
    labels.appendChild(labelElement("access-alert-error", "Code d'accès<br>non valide,<br>veuillez ré-essayer.",
                                    "Verkeerd ID. Probeer opnieuw.", "Wrong access code. Try again."));
    labels.appendChild(labelElement("access-alert-role", "Ce compte n'a pas de rôle<br>dans l'application.",
                                    "Dit account heeft geen rol<br>in de app.", "This account has no role<br>in the app."));
    return labels;
}
