// The About window: the program's name and description, two links and an OK button.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutWindow;
}  // namespace Ui

namespace tolvenar {

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* owner = nullptr);
    ~AboutWindow() override;

    // The window's controls, as ui/about_window.ui describes them.
    // Its generated header, ui_about_window.h, is for this library's own sources.
    const Ui::AboutWindow& ui() const { return *ui_; }

  private:
    std::unique_ptr<Ui::AboutWindow> ui_;
};

// Shows a freshly built About window, modal over `owner`; returns when it is closed.
void ShowAbout(QWidget* owner);

}  // namespace tolvenar
