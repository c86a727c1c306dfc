#include "ui/kit/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace tolvenar {

namespace {

QWidget* DialogParent() {
    return QApplication::activeWindow();
}

MessageBoxSeam RealMessageBoxes() {
    MessageBoxSeam seam;
    seam.showOk = [](MessageIcon icon, const QString& text) {
        QMessageBox box(
            icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
            kProgramTitle, text, QMessageBox::Ok, DialogParent());
        box.exec();
    };
    seam.askYesNo = [](const QString& text) {
        QMessageBox box(QMessageBox::Information, kProgramTitle, text,
                        QMessageBox::Yes | QMessageBox::No, DialogParent());
        return box.exec() == QMessageBox::Yes;
    };
    return seam;
}

}  // namespace

MessageBoxSeam& messageBoxes() {
    static MessageBoxSeam seam = RealMessageBoxes();
    return seam;
}

void ShowInformation(const QString& text) {
    if (messageBoxes().showOk) {
        messageBoxes().showOk(MessageIcon::Information, text);
    }
}

void ShowError(const QString& text) {
    if (messageBoxes().showOk) {
        messageBoxes().showOk(MessageIcon::Error, text);
    }
}

bool AskYesNo(const QString& text) {
    return messageBoxes().askYesNo ? messageBoxes().askYesNo(text) : false;
}

}  // namespace tolvenar
