// What a window's .ui file cannot say, applied after setupUi to every window alike: the window
// kind, the installed face for each font, self-sizing labels, the hand pointer over links, menu
// bars in the system colours and a fixed window size.
#pragma once

#include <QObject>

class QWidget;

namespace tolvenar {

// Dynamic properties the .ui files set on controls.
// A label or picture box that sizes itself to its caption or picture (bool).
inline constexpr char kAutoSizeProperty[] = "autoSize";
// The hand pointer over a link label: "mono" or "colour".
inline constexpr char kLinkCursorProperty[] = "linkCursor";
// The exact point size of a font, where the form's whole points would give another pixel size
// (double). Fonts are drawn at whole pixel sizes, so the forms need none today.
inline constexpr char kPointSizeProperty[] = "pointSizeF";

enum class WindowRole {
    TopLevel,  // its own entry in the task bar
    Dialog,    // owned by another window, no task bar entry
};

// Title bar with a close button only: no minimise or maximise button. A request to stay on
// top is kept.
void SetWindowRole(QWidget* window, WindowRole role);

// While a form's setupUi builds the controls: each font it sets that names "Verdana" or
// "MS Sans Serif" is mapped to the installed face as it is set. A control lays its text out as
// soon as it gets a font (a text box, as it is made, in its parent's), and a face that is not
// installed costs Qt a search of every installed face for stand-ins.
class FormFontMapping : public QObject {
  public:
    FormFontMapping();
    ~FormFontMapping() override;
    FormFontMapping(const FormFontMapping&) = delete;
    FormFontMapping& operator=(const FormFontMapping&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Builds a window from its form with the fonts mapped as they are set (FormFontMapping).
template <class Form, class Window>
void SetUpForm(Form& form, Window* window) {
    const FormFontMapping mapping;
    form.setupUi(window);
}

// Finishes a window that setupUi has built: its role, every font named "Verdana" or
// "MS Sans Serif" mapped to the installed face at its exact size, self-sizing labels fitted to
// their captions, link labels given the hand pointer, menu bars in the system colours and each
// menu's entry on the bar named as the menu, and a
// window laid out around a fixed-size client area held at that size.
void FinishSetup(QWidget* window, WindowRole role);

}  // namespace tolvenar
