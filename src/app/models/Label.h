#pragma once

#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Callback.h"
#include "runtime/core/Record.h"
#include "runtime/xml/XmlElement.h"

#include <string>
#include <utility>

// The app's texts: lookup by key in the current labels tree (LABELS) in the
// user's language, with keys nested in texts; the labels file of the server; and
// the label patches that the server sends in its replies. One Label at a time holds
// the labels tree, made by Main; the lookups read that one, and find nothing when
// there is none.
class Label {
public:
    using LabelsCallback = rt::Callback<const rt::XmlElement&>;

    static constexpr const char* LABELS_FILE = "labels/labels.xml";
    // Seconds between two loads of the labels file after one failed.
    static constexpr double RETRY_DELAY = 3;
    // "%*%key%**%" in a text stands for the text of that key.
    static constexpr const char* NESTED_OPEN = "%*%";
    static constexpr const char* NESTED_CLOSE = "%**%";

    // A second Label fails with this while one lives.
    static constexpr const char* SECOND_INSTANCE_ERROR = "Label: the app reads one labels tree at a time";

    explicit Label(rt::XmlElement labels = rt::XmlElement("labels")) : labels_(std::move(labels)) {}
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

    // The one that lives, or nullptr.
    static Label* current() { return SingleInstance<Label>::existing(); }

    // The text of `label_id` in `lang` (the model's language when empty), its nested
    // keys expanded one level deep ("null" for a nested key without that text); the
    // empty text when the tree lacks the key or its language.
    static std::string label(const std::string& label_id, const std::string& lang = "");

    // Fetches the labels file from the root address, again every RETRY_DELAY seconds
    // while it fails to load, to parse or to be taken by `callback` (which throws),
    // and hands the parsed tree to `callback` once. A new call replaces a load under way.
    static void loadLabels(LabelsCallback callback);

    // Applies a label patch ({checksum, labels: [{xml_id, xml_node}]}) to the tree in
    // memory: a checksum that is set (a text or a number) becomes the model's labels
    // checksum, and each entry's element replaces every element named `xml_id` of the
    // tree of the Label that lives. An entry whose `xml_node` does not parse is
    // skipped, so the label it names is kept.
    static void computeOptionalLabels(const rt::Record& optionalLabels);

    // The labels the access screen needs before the file has loaded, and where the
    // file lacks them.
    static rt::XmlElement builtInLabels();

    // The current labels tree: the built-in set until the labels file has loaded, then
    // the file's tree, patched in place by label patches; an empty tree when no Label
    // lives.
    static const rt::XmlElement& LABELS();
    void setLabels(rt::XmlElement labels) { labels_ = std::move(labels); }

private:
    rt::XmlElement labels_;
    SingleInstance<Label>::Claim claim_{this};
};
