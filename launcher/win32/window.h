// A fixed-size main window that makes its controls and hands their events to plain functions.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <map>

#include "launcher/win32/controls.h"

namespace launcher {

// In pixels.
struct Rect {
    int x, y, width, height;

    // A part of this rectangle, given from its top left corner.
    constexpr Rect Part(int left, int top, int part_width, int part_height) const {
        return {x + left, y + top, part_width, part_height};
    }

    // A cell of an even grid inside a group box of this size. The cells count down each column in turn.
    Rect Cell(int index, int rows, int columns = 1) const;
};

struct WindowSetup {
    const char* caption;
    const char* font;
    SIZE size;     // frame and title bar included
    SIZE content;  // what the controls cover; it is centred in whatever room the frame leaves
};

// The tab key visits the controls in the order in which they were added.
class Window {
public:
    using Handler = std::function<void()>;

    explicit Window(const WindowSetup& setup);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return handle_; }

    void AddGroup(const char* caption, Rect place);
    RadioGroup AddRadioGroup(const char* caption, Rect place, std::initializer_list<const char*> items);
    CheckBox AddCheckBox(const char* caption, Rect place, Handler on_click = {});
    TextControl AddButton(const char* caption, Rect place, Handler on_click);
    TextControl AddLabel(const char* caption, Rect place);
    TextControl AddEdit(Rect place, Handler on_change = {});
    TextControl AddReadOnlyEdit(Rect place);
    ListControl AddListBox(Rect place);
    ListControl AddComboBox(Rect place);
    void MakeBold(TextControl control);

    // Shows the window and runs the message loop until it is closed. Returns the exit status.
    int Run(int show_command);

private:
    struct Listener {
        int notification;
        Handler handler;
    };

    static INT_PTR CALLBACK OnMessage(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);
    void Notify(HWND control, int notification) const;
    HWND AddControl(const char* kind, const char* text, Rect place, DWORD style, DWORD extended_style = 0);

    HWND handle_;
    HFONT font_;
    HFONT bold_font_;
    POINT origin_{};
    int next_id_ = IDCONTINUE + 1;  // above the ids to which a dialog gives a meaning
    std::map<HWND, Listener> listeners_;
};

}  // namespace launcher
