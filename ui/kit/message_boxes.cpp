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
        MakeMessageBox(
            icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information, text,
            QMessageBox::Ok, DialogParent())
            ->exec();
    };
    seam.askYesNo = [](const QString& text) {
        return MakeMessageBox(QMessageBox::Information, text, QMessageBox::Yes | QMessageBox::No,
                              DialogParent())
                   ->exec() == QMessageBox::Yes;
    };
    return seam;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon icon, const QString& text,
                                            QMessageBox::StandardButtons buttons, QWidget* parent) {
    // Plain text, where only a line feed breaks a line: a carriage return, alone or before a
    // line feed, becomes one, so the texts' two sentences stay on two lines in every style.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    auto box = std::make_unique<QMessageBox>(icon, kProgramTitle, shown, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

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
