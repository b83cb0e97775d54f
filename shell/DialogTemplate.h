#pragma once

// Dialog templates as data: what a screen holds and where, on the 640 x 480 design grid. The
// screen framework creates the controls from it and lays them out on the real display.

#include <QRect>
#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

// The class a template control is created as (the controls of the screens, by their own names).
enum class ControlClass {
    Static,         // CMyStatic: text over the screen art
    ColorStatic,    // CColorStatic: transparent text in its colour; also the hint line
    OpaqueStatic,   // COpaqueStatic
    Bevel,          // CBevel
    ScrollStatic,   // CScrollStatic
    Placeholder,    // a hidden static that only marks an area for the screen's own drawing
    Button,         // CMyButton
    MetaButton,     // CMetaButton
    ArrowButton,    // CArrowButton
    StateButton,    // CStateButton
    CheckBox,       // CCheckBoxButton
    RadioButton,    // CRadioButton
    ReminderButton, // CReminderBtn
    ListBox,        // COwnerDrawListBox
    PersonListBox,  // CPersonListBox
    HolidayListBox, // CHolidayListBox
    NoteListBox,    // CNoteListBox
    Edit,           // CMyEdit
    YearEdit,       // CYearEdit
};

// The families the control classes fall into: what a plain widget stands in for.
enum class ControlKind { Static, Button, List, Edit };

ControlKind controlKind(ControlClass controlClass);

// Style bits of a template control.
enum class ControlStyle : uint32_t {
    Hidden = 0x1,       // created hidden
    Disabled = 0x2,     // created disabled
    MultiLine = 0x4,    // edit: several lines
    ReadOnly = 0x8,     // edit: read-only
    TabStop = 0x10,     // takes part in Tab moves
    Sorted = 0x20,      // list: sorted items
    MultiSelect = 0x40, // list: several items may be selected
    Centred = 0x80,     // static or edit text centred
    Right = 0x100,      // static or edit text right-aligned
    Group = 0x200,      // first control of a group of radio buttons
};

constexpr uint32_t operator|(ControlStyle a, ControlStyle b)
{
    return static_cast<uint32_t>(a) | static_cast<uint32_t>(b);
}
constexpr uint32_t operator|(uint32_t a, ControlStyle b)
{
    return a | static_cast<uint32_t>(b);
}

// One control of a template.
struct ControlTemplate {
    int id; // control id, unique within the template
    ControlClass controlClass;
    QRect rect;               // x, y, width, height on the 640 x 480 design grid
    std::string_view caption; // UTF-8; may hold a line feed for two-line button captions
    uint32_t style = 0;       // ControlStyle bits

    constexpr bool has(ControlStyle bit) const { return (style & static_cast<uint32_t>(bit)) != 0; }
    // The caption as the widgets take it.
    QString captionText() const;
};

// Style bits of a template itself.
enum class DialogStyle : uint32_t {
    TitleBar = 0x1, // a popup with a caption bar of the desktop (full-screen screens never have one)
};

// Window classes by which other programs find a running planner.
inline constexpr std::string_view kDialogWindowClass = "DiveDialogClass";
inline constexpr std::string_view kPopupWindowClass = "DivePopupDialogClass";

// One dialog template.
struct DialogTemplate {
    int id;                   // template id
    QRect rect;               // x, y, width, height on the design grid (popups are placed by it)
    std::string_view caption; // UTF-8
    std::string_view windowClass = kDialogWindowClass;
    int menuId = 0;                        // 101 for full-screen screens, 102 for the reminder popup, 0 none
    uint32_t style = 0;                    // DialogStyle bits
    std::vector<ControlTemplate> controls; // in template order (also the Tab order)

    // The control of that id, or null.
    const ControlTemplate* control(int controlId) const;
    // Whether the template has a control of that id.
    bool hasControl(int controlId) const { return control(controlId) != nullptr; }
};
