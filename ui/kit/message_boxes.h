// The program's modal message boxes, behind one replaceable seam so tests never show a dialog.
#pragma once

#include "settings/program_identity.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

namespace tolvenar {

inline const QString kProgramTitle = QString::fromLatin1(program_identity::kName);

enum class MessageIcon { Information, Error };

struct MessageBoxSeam {
    // Shows `text` with one OK button and the program title as caption; returns when closed.
    std::function<void(MessageIcon icon, const QString& text)> ShowOk;
    // Shows `text` with Yes and No and the information icon; true for Yes.
    std::function<bool(const QString& text)> AskYesNo;
};

// The real box the default seam shows: `icon`, `text` and `buttons`, title "Tolvenar".
std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon icon, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QWidget* parent = nullptr);

// Replaces the message boxes; each empty function restores its real QMessageBox dialog.
void SetMessageBoxes(MessageBoxSeam boxes);

// Information icon, OK, title "Tolvenar": the entry messages.
void ShowInformation(const QString& text);
// Error icon, OK, title "Tolvenar": the refer-a-friend messages.
void ShowError(const QString& text);
// Yes and No with the information icon, title "Tolvenar".
bool AskYesNo(const QString& text);

}  // namespace tolvenar
