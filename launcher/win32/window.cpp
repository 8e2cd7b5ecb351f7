/*
 * Wraps a Win32 dialog as a fixed-size window whose controls are made in code. The constructor
 * creates the dialog, stores the object's address in it and works out origin_, from which each
 * control is placed. The Add methods go through AddControl, and those that take a handler file it
 * in listeners_ under the control's handle. Run then pumps messages; the system calls OnMessage,
 * which finds the object through the stored address and lets Notify run the handler. The window
 * and its fonts last until the destructor, so controls can still be read after Run returns.
 */
#include "launcher/win32/window.h"

#include <cstdlib>
#include <utility>

namespace launcher {
namespace {

constexpr int FONT_HEIGHT = 11;
constexpr int GROUP_CAPTION_HEIGHT = 18;
constexpr int GROUP_SIDE_MARGIN = 10;
constexpr int GROUP_BOTTOM_MARGIN = 10;
constexpr int CELL_HEIGHT = 20;
constexpr int DROP_DOWN_HEIGHT = 200;

// Tab stops here, and the arrow keys stay here.
constexpr DWORD FOCUSABLE = WS_TABSTOP | WS_GROUP;

constexpr ListMessages LIST_BOX_MESSAGES = {
    .clear = LB_RESETCONTENT, .add = LB_ADDSTRING, .get_selection = LB_GETCURSEL, .set_selection = LB_SETCURSEL};
constexpr ListMessages COMBO_BOX_MESSAGES = {
    .clear = CB_RESETCONTENT, .add = CB_ADDSTRING, .get_selection = CB_GETCURSEL, .set_selection = CB_SETCURSEL};

// A dialog rather than a plain window, because the system then looks after the colours and the keyboard focus.
HWND CreateEmptyDialog(DLGPROC procedure) {
    // The three zero words after the header mean no menu, the standard dialog class and an empty
    // title. The system wants the template aligned to a DWORD.
    const struct alignas(DWORD) {
        DLGTEMPLATE header;
        WORD menu, window_class, title;
    } layout = {.header = {.style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, .dwExtendedStyle = WS_EX_APPWINDOW}};
    return CreateDialogIndirectA(GetModuleHandleA(nullptr), &layout.header, nullptr, procedure);
}

HFONT MakeFont(const char* face, int weight) {
    // A negative height is that of the characters rather than of the line.
    return CreateFontA(-FONT_HEIGHT, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, face);
}

void UseFont(HWND control, HFONT font) {
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void CentreOnScreen(HWND window, SIZE size) {
    const int x = (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2;
    MoveWindow(window, x, y, size.cx, size.cy, FALSE);
}

}  // namespace

Rect Rect::Cell(int index, int rows, int columns) const {
    // There must be at least two rows, since the pitch shares the free height among the gaps
    // between them. A height of 108 with 4 rows leaves 108 - 18 - 10 - 20 = 60, so the rows are 20
    // apart.
    const int column_width = (width - 2 * GROUP_SIDE_MARGIN) / columns;
    const int row_pitch = (height - GROUP_CAPTION_HEIGHT - GROUP_BOTTOM_MARGIN - CELL_HEIGHT) / (rows - 1);
    // With 4 rows, index 5 falls in column 5 / 4 = 1 and row 5 % 4 = 1.
    return Part(GROUP_SIDE_MARGIN + index / rows * column_width, GROUP_CAPTION_HEIGHT + index % rows * row_pitch,
                column_width, CELL_HEIGHT);
}

Window::Window(const WindowSetup& setup)
    : handle_(CreateEmptyDialog(OnMessage)),
      font_(MakeFont(setup.font, FW_NORMAL)),
      bold_font_(MakeFont(setup.font, FW_BOLD)) {
    // Messages sent while the dialog was being created came before this, which is why OnMessage
    // checks for null. The stored address is also a reason why a Window must not be copied.
    SetWindowLongPtrA(handle_, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
    SetWindowTextA(handle_, setup.caption);
    CentreOnScreen(handle_, setup.size);

    RECT client{};
    GetClientRect(handle_, &client);
    // Measured after the resize, because the client area depends on it. A client width of 400 and
    // a content width of 380 give a left margin of 10.
    origin_ = {(client.right - setup.content.cx) / 2, (client.bottom - setup.content.cy) / 2};
}

Window::~Window() {
    // The window goes first and takes its controls with it, so that no control still uses a font
    // when it is deleted.
    DestroyWindow(handle_);
    DeleteObject(font_);
    DeleteObject(bold_font_);
}

void Window::AddGroup(const char* caption, Rect place) {
    AddControl("BUTTON", caption, place, BS_GROUPBOX | WS_GROUP);
}

RadioGroup Window::AddRadioGroup(const char* caption, Rect place, std::initializer_list<const char*> items) {
    AddGroup(caption, place);
    RadioGroup group;
    for (const char* item : items) {
        // Only the first button opens a group, so the arrow keys and the automatic unchecking work
        // across the whole set. The next control ends it, as the other Add methods set WS_GROUP
        // too.
        const int index = static_cast<int>(group.buttons.size());
        const Rect cell = place.Cell(index, static_cast<int>(items.size()));
        // The system moves the tab stop to whichever button is checked.
        group.buttons.push_back({AddControl("BUTTON", item, cell, BS_AUTORADIOBUTTON | (index == 0 ? WS_GROUP : 0))});
    }
    return group;
}

CheckBox Window::AddCheckBox(const char* caption, Rect place, Handler on_click) {
    HWND box = AddControl("BUTTON", caption, place, BS_AUTOCHECKBOX | FOCUSABLE);
    listeners_[box] = {BN_CLICKED, std::move(on_click)};
    return {box};
}

TextControl Window::AddButton(const char* caption, Rect place, Handler on_click) {
    HWND button = AddControl("BUTTON", caption, place, BS_PUSHBUTTON | FOCUSABLE);
    listeners_[button] = {BN_CLICKED, std::move(on_click)};
    return {button};
}

TextControl Window::AddLabel(const char* caption, Rect place) {
    return {AddControl("STATIC", caption, place, SS_CENTERIMAGE | SS_NOPREFIX | WS_GROUP)};
}

TextControl Window::AddEdit(Rect place, Handler on_change) {
    HWND edit = AddControl("EDIT", "", place, ES_AUTOHSCROLL | FOCUSABLE, WS_EX_CLIENTEDGE);
    listeners_[edit] = {EN_CHANGE, std::move(on_change)};
    return {edit};
}

TextControl Window::AddReadOnlyEdit(Rect place) {
    return {AddControl("EDIT", "", place, ES_READONLY | WS_GROUP, WS_EX_CLIENTEDGE)};
}

ListControl Window::AddListBox(Rect place) {
    // Without LBS_NOINTEGRALHEIGHT the system would shrink the box to a whole number of lines.
    const DWORD style = LBS_NOINTEGRALHEIGHT | WS_VSCROLL | FOCUSABLE;
    return {AddControl("LISTBOX", "", place, style, WS_EX_CLIENTEDGE), LIST_BOX_MESSAGES};
}

ListControl Window::AddComboBox(Rect place) {
    place.height += DROP_DOWN_HEIGHT;  // a combo box is as tall as its open list
    return {AddControl("COMBOBOX", "", place, CBS_DROPDOWNLIST | WS_VSCROLL | FOCUSABLE), COMBO_BOX_MESSAGES};
}

void Window::MakeBold(TextControl control) {
    UseFont(control.handle, bold_font_);
}

int Window::Run(int show_command) {
    if (handle_ == nullptr) {
        return EXIT_FAILURE;
    }
    ShowWindow(handle_, show_command);
    SetFocus(GetNextDlgTabItem(handle_, nullptr, FALSE));

    MSG message{};
    // GetMessageA gives 0 for the quit message and -1 for an error, and both end the loop.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // IsDialogMessageA dispatches what it handles, such as Tab and the arrow keys, so those
        // messages must not be dispatched again.
        if (!IsDialogMessageA(handle_, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

INT_PTR CALLBACK Window::OnMessage(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    // Closing ends the loop in Run but leaves the window itself to the destructor.
    if (message == WM_CLOSE) {
        PostQuitMessage(EXIT_SUCCESS);
        return TRUE;
    }
    const auto* window = reinterpret_cast<const Window*>(GetWindowLongPtrA(handle, DWLP_USER));
    if (message == WM_COMMAND && window != nullptr) {
        // Escape arrives as a command without a control, so it finds no listener and does nothing.
        window->Notify(reinterpret_cast<HWND>(lparam), HIWORD(wparam));
        return TRUE;
    }
    return FALSE;
}

void Window::Notify(HWND control, int notification) const {
    const auto found = listeners_.find(control);
    // A control sends several kinds of notification, and the handler is run for the registered one
    // alone. An empty handler, the default for check boxes and edits, is passed over.
    if (found != listeners_.end() && found->second.notification == notification && found->second.handler) {
        found->second.handler();
    }
}

HWND Window::AddControl(const char* kind, const char* text, Rect place, DWORD style, DWORD extended_style) {
    // For a child window the menu argument carries the control's id.
    auto* const id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(next_id_++));
    HWND control = CreateWindowExA(extended_style, kind, text, style | WS_CHILD | WS_VISIBLE, origin_.x + place.x,
                                   origin_.y + place.y, place.width, place.height, handle_, id,
                                   GetModuleHandleA(nullptr), nullptr);
    UseFont(control, font_);
    return control;
}

}  // namespace launcher
