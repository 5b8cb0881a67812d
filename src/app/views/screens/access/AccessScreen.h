#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "views/screens/Screen.h"

#include "runtime/input/NativeTextField.h"

#include <memory>
#include <string>

// The screen of an app on which nobody is signed in: a masked field for the
// personal access code and a validate button. An accepted code stores the value
// that signs every later request and the user record, and reports {type "data_ok"}.
// It sends no "ready", "showed" or "hidded".
class AccessScreen : public Screen {
public:
    static constexpr int MAX_CODE_LENGTH = 12;
    static constexpr const char* CODE_CHARACTERS = "a-zA-Z0-9";
    static constexpr const char* DATA_OK = "data_ok";

    // `bgClip` is the pool index of the background (2); `callback` hears "data_ok".
    AccessScreen(int bgClip, ComponentCallback callback);
    ~AccessScreen() override;

    void show(const std::string& from = "") override;
    // Always leaves to the left.
    void hide(const std::string& to = "") override;
    // Destroys the two pooled clips; the screen cannot be shown again.
    void destroy() override;

    // The code field while the screen stands, else nullptr.
    rt::NativeTextField* codeField() const { return field_.get(); }
    const ClipPtr& button() const { return button_; }

protected:
    std::vector<ClipPtr> parts() const override;
    void addTouchHandlers() override;
    void showed() override;

private:
    void layOut();
    void createCodeField();
    void disposeCodeField();
    void onValidate(GestureData& data);
    void onAccessReply(const ServerReply& reply);
    void refuse();

    ComponentCallback callback_;
    ClipPtr button_;
    std::unique_ptr<rt::NativeTextField> field_;
    std::string code_;
};
