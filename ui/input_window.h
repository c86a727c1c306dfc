// The input window: names, birth date lists, the reading request and the link labels.
#pragma once

#include "engine/birth_details.h"
#include "ui/kit/control_table.h"

#include <QHash>
#include <QMainWindow>

class QAction;

namespace tolvenar {

class ProgramWindows;

class InputWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit InputWindow(ProgramWindows& windows, QWidget* parent = nullptr);

    // The entries as they stand: the names as typed (UTF-8), the list positions of cboMonth
    // and cboDate (-1 none) and the chosen year (0 none).
    BirthDetails readBirthDetails() const;

    // Gives the keyboard focus to the control a refused request names; None leaves it.
    void focusControl(InputFocus target);

    // The window's controls by objectName, and its menu items and bar commands by name.
    const BuiltControls& controls() const { return controls_; }
    QAction* menuAction(const QString& name) const { return menu_.value(name); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void loadLists();
    void connectCommands();
    bool filterTypedName(QObject* box, const QString& typed);

    ProgramWindows& windows_;
    BuiltControls controls_;
    QHash<QString, QAction*> menu_;
};

}  // namespace tolvenar
