// A drop-down list that makes its drop-down when it first opens. Qt's own list makes it on
// every font change, and a form sets each list's font as it builds the window, so every list
// of a window would have its drop-down made before the window is shown. Promoted from
// QComboBox in the .ui files.
#pragma once

#include <QComboBox>

namespace tolvenar {

class DropDownList : public QComboBox {
  public:
    using QComboBox::QComboBox;

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    bool shown_ = false;
};

}  // namespace tolvenar
