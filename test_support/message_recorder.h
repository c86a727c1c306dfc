// Records the messages the program would show and the yes/no questions it would ask, instead
// of opening dialogs; every question gets the chosen answer.
#pragma once

#include "ui/kit/message_boxes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace tolvenar::testing {

class MessageRecorder {
  public:
    struct Shown {
        MessageIcon Icon;
        QString Text;
    };

    MessageRecorder() {
        SetMessageBoxes({[this](MessageIcon icon, const QString& text) {
                             if (failing) {
                                 throw std::runtime_error("the message box could not be shown");
                             }
                             shown.append({icon, text});
                         },
                         [this](const QString& text) {
                             questions.append(text);
                             return answer;
                         }});
    }
    ~MessageRecorder() { SetMessageBoxes({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The texts shown, in order, whatever their icons.
    QStringList texts() const {
        QStringList result;
        for (const Shown& message : shown) {
            result.append(message.Text);
        }
        return result;
    }

    QList<Shown> shown;
    QStringList questions;
    // What every yes/no question answers: true for Yes.
    bool answer = false;
    // Set, showing a message throws instead, as a box that cannot be made would.
    bool failing = false;
};

}  // namespace tolvenar::testing
