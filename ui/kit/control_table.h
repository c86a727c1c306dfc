// Layout tables: one row per control, in twips, turned into widgets in one call.
#pragma once

#include "ui/kit/fonts.h"
#include "ui/kit/hand_cursor.h"

#include <QHash>
#include <QRgb>
#include <QString>

#include <optional>
#include <span>

class QWidget;

namespace tolvenar {

// A #RRGGBB colour of the layouts, fully opaque. 0 means "not set: inherit".
constexpr QRgb Rgb(unsigned rrggbb) {
    return 0xFF000000u | rrggbb;
}
inline constexpr QRgb kInherit = 0;

enum class ControlKind {
    FlatFrame,    // flat single-line border; with a caption it shows the caption on the border
    EtchedFrame,  // three-dimensional (etched) border, optional caption
    Label,
    LineEdit,  // single-line text box
    ComboBox,  // drop-down list, choice only
    PushButton,
    CheckButton,     // check box drawn as a push button
    PictureBox,      // shows a picture at its own size from the top left corner
    ReadingTextBox,  // multi-line, read-only: text can be selected but not changed
    MultiLineEdit,   // multi-line, editable
    Line,            // a horizontal rule
};

enum ControlFlag : unsigned {
    kTransparent = 1u << 0,  // label draws no background
    kCentred = 1u << 1,
    kAutoSize = 1u << 2,  // label or picture box sizes itself to its caption or picture
    kWrap = 1u << 3,
    kFlat = 1u << 4,
    kSunken = 1u << 5,
    kVerticalScrollBar = 1u << 6,
    kHidden = 1u << 7,
};

struct ControlSpec {
    const char* name;  // objectName
    ControlKind kind;
    const char* parent = nullptr;  // objectName of the container; nullptr: the client area
    const char* text = "";         // caption or initial text, UTF-8
    int left = 0, top = 0, width = 0, height = 0;  // twips, relative to the container
    std::optional<FontSpec> font = std::nullopt;   // nullopt: the window font
    QRgb foreground = kInherit;
    QRgb background = kInherit;
    unsigned flags = 0;
    LinkCursor cursor = LinkCursor::None;
    int tabIndex = -1;  // position in the focus order, -1 none
    // What a screen reader says for the control; nullptr: what it shows (the caption of a
    // button or label). Boxes, lists and pictures, which show no caption, carry one here.
    const char* accessibleName = nullptr;
};

// The widgets of one window, by objectName.
class BuiltControls {
  public:
    void add(const QString& name, QWidget* widget) { byName_.insert(name, widget); }
    QWidget* widget(const QString& name) const { return byName_.value(name); }
    template <class T>
    T* get(const QString& name) const {
        return qobject_cast<T*>(widget(name));
    }

  private:
    QHash<QString, QWidget*> byName_;
};

// Creates every row's widget under `client` (or under an earlier row, or under a container
// already in `controls`), then chains the focus order by tabIndex.
void BuildControls(QWidget* client, const FontSpec& windowFont, std::span<const ControlSpec> table,
                   BuiltControls& controls);

// Sets a label's caption ("&&" shows "&"); an autosizing label grows or shrinks to fit it,
// keeping its top left corner.
void SetCaption(QWidget* label, const QString& caption);

}  // namespace tolvenar

#include <QSize>

#include <functional>

class QPixmap;

namespace tolvenar {

// Sets a picture box's picture; an autosizing box takes the picture's size, a fixed one keeps
// its own and shows the picture from its top left corner, cut at its edges.
void SetPicture(QWidget* pictureBox, const QPixmap& picture);

// Gives a picture box a picture that is read only when the box is first shown, so that a
// picture replaced before anyone sees it is never decoded. `size` is the picture's size
// (an autosizing box takes it at once); SetPicture before the box shows replaces it unread.
void SetPictureWhenShown(QWidget* pictureBox, QSize size, std::function<QPixmap()> read);

}  // namespace tolvenar
