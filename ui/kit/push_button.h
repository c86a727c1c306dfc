// A push button that Return and Enter press when it has the focus, as Space does. Qt's own
// button ignores them unless it is a dialog's (auto-)default, which would also let Enter in a
// text box press the first button of a dialog. Promoted from QPushButton in the .ui files.
#pragma once

#include <QPushButton>

namespace tolvenar {

class PushButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tolvenar
