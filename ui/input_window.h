// The input window: names, birth date lists, the reading request and the link labels.
#pragma once

#include "engine/birth_details.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class InputWindow;
}  // namespace Ui

namespace tolvenar {

class ProgramWindows;

class InputWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit InputWindow(ProgramWindows& windows, QWidget* parent = nullptr);
    ~InputWindow() override;

    // The entries as they stand: the names as typed (UTF-8), the list positions of cboMonth
    // and cboDate (-1 none) and the chosen year (0 none).
    BirthDetails readBirthDetails() const;

    // Gives the keyboard focus to the control a refused request names; None leaves it.
    void focusControl(InputFocus target);

    // The window's controls, menu items and bar commands, as ui/input_window.ui describes them.
    // Its generated header, ui_input_window.h, is for this library's own sources.
    const Ui::InputWindow& ui() const { return *ui_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void loadLists();
    void connectCommands();
    bool filterNameBoxEvent(QObject* watched, QEvent* event);
    bool filterTypedName(QObject* box, const QString& typed);

    ProgramWindows& windows_;
    std::unique_ptr<Ui::InputWindow> ui_;
};

}  // namespace tolvenar
