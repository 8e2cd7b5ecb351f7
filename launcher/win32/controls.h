// Thin handles to the Win32 controls. The window that made a control owns it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "launcher/line_list.h"

namespace launcher {

// A label, an edit box or a button.
struct TextControl {
    HWND handle = nullptr;

    std::string Text() const;
    void SetText(std::string_view text) const;
    void LimitLength(int characters) const;
};

struct CheckBox {
    HWND handle = nullptr;

    bool Checked() const;
    void SetChecked(bool checked) const;
};

struct RadioGroup {
    std::vector<CheckBox> buttons;

    int Selected() const;
    void Select(int index) const;
};

// A list box and a combo box answer to the same messages under different numbers.
struct ListMessages {
    UINT clear;
    UINT add;
    UINT get_selection;
    UINT set_selection;
};

class ListControl {
public:
    ListControl() = default;
    ListControl(HWND handle, const ListMessages& messages) : handle_(handle), messages_(messages) {}

    LineList Content() const;
    void SetContent(const LineList& content);
    int Selected() const;
    void Select(int index) const;

private:
    HWND handle_ = nullptr;
    ListMessages messages_{};
    std::vector<std::string> lines_;
};

}  // namespace launcher
