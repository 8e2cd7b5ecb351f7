/*
 * Wraps Win32 messages and text calls so that the form can work with strings, bools and LineList
 * values. ListControl also keeps its own copy of the lines, and only the selection is read back
 * from the control.
 */
#include "launcher/win32/controls.h"

#include <algorithm>

namespace launcher {

std::string TextControl::Text() const {
    // One more for the terminating null: "lab" needs 4, and the resize below cuts the text back to
    // the 3 characters copied.
    const int capacity = GetWindowTextLengthA(handle) + 1;
    std::string text(capacity, '\0');
    text.resize(GetWindowTextA(handle, text.data(), capacity));
    return text;
}

void TextControl::SetText(std::string_view text) const {
    // A string_view need not end in a null, so it is copied into a string first.
    SetWindowTextA(handle, std::string(text).c_str());
}

void TextControl::LimitLength(int characters) const {
    SendMessageA(handle, EM_SETLIMITTEXT, characters, 0);
}

bool CheckBox::Checked() const {
    return SendMessageA(handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::SetChecked(bool checked) const {
    SendMessageA(handle, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// With no button checked this is the number of buttons, not -1.
int RadioGroup::Selected() const {
    const auto checked = std::find_if(buttons.begin(), buttons.end(), [](CheckBox box) { return box.Checked(); });
    return static_cast<int>(checked - buttons.begin());
}

void RadioGroup::Select(int index) const {
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i].SetChecked(i == index);
    }
}

LineList ListControl::Content() const {
    return {.lines = lines_, .selected = Selected()};
}

void ListControl::SetContent(const LineList& content) {
    // Selection indexes refer to this copy, so the control has to show the lines in the order they
    // are added.
    lines_ = content.lines;
    SendMessageA(handle_, messages_.clear, 0, 0);
    for (const std::string& line : lines_) {
        SendMessageA(handle_, messages_.add, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    Select(content.selected);
}

int ListControl::Selected() const {
    // Both kinds of list answer -1 when nothing is selected, which equals LineList::NO_SELECTION.
    return static_cast<int>(SendMessageA(handle_, messages_.get_selection, 0, 0));
}

void ListControl::Select(int index) const {
    SendMessageA(handle_, messages_.set_selection, index, 0);
}

}  // namespace launcher
