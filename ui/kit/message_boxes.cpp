#include "ui/kit/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace tolvenar {

namespace {

QWidget* DialogParent() {
    return QApplication::activeWindow();
}

void ShowRealOk(MessageIcon icon, const QString& text) {
    MakeMessageBox(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                   text, QMessageBox::Ok, DialogParent())
        ->exec();
}

bool AskRealYesNo(const QString& text) {
    return MakeMessageBox(QMessageBox::Information, text, QMessageBox::Yes | QMessageBox::No,
                          DialogParent())
               ->exec() == QMessageBox::Yes;
}

// The boxes in force: the real dialogs unless SetMessageBoxes replaced them.
MessageBoxSeam& Boxes() {
    static MessageBoxSeam boxes{ShowRealOk, AskRealYesNo};
    return boxes;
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

void SetMessageBoxes(MessageBoxSeam boxes) {
    Boxes().ShowOk = boxes.ShowOk ? std::move(boxes.ShowOk) : ShowRealOk;
    Boxes().AskYesNo = boxes.AskYesNo ? std::move(boxes.AskYesNo) : AskRealYesNo;
}

void ShowInformation(const QString& text) {
    Boxes().ShowOk(MessageIcon::Information, text);
}

void ShowError(const QString& text) {
    Boxes().ShowOk(MessageIcon::Error, text);
}

bool AskYesNo(const QString& text) {
    return Boxes().AskYesNo(text);
}

}  // namespace tolvenar
