// Empties the system clipboard whenever the text of a guarded reading box changes or the user
// works with the mouse in it. Keys are left alone, so keyboard copying still works until then.
#pragma once

#include <QObject>

class QPlainTextEdit;

namespace tolvenar {

// Empties the clipboard and, where the system has one, the mouse selection, whoever owns them.
// A clipboard that cannot be emptied is passed over.
void EmptyClipboard();

class ClipboardGuard : public QObject {
    Q_OBJECT
  public:
    explicit ClipboardGuard(QObject* parent = nullptr) : QObject(parent) {}

    // Watches the box's text changes and the mouse over its text area (tracked even without a
    // pressed button).
    void guard(QPlainTextEdit* box);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tolvenar
