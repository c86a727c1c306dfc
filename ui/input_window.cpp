#include "ui/input_window.h"

#include "ui/kit/click_handler.h"
#include "ui/kit/form_setup.h"
#include "ui/kit/message_boxes.h"
#include "ui/kit/run_contained.h"
#include "ui/kit/window_chrome.h"
#include "ui/reading_request.h"
#include "ui/shared_commands.h"
#include "ui/shared_texts.h"
#include "ui_input_window.h"
#include "web/links.h"

#include <QAction>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace tolvenar {

namespace {

QWidget* FocusControl(const Ui::InputWindow& ui, InputFocus target) {
    switch (target) {
        case InputFocus::FirstName:
            return ui.txtFirstName;
        case InputFocus::LastName:
            return ui.txtLastName;
        case InputFocus::Day:
            return ui.cboDate;
        case InputFocus::Month:
            return ui.cboMonth;
        case InputFocus::Year:
            return ui.cboYear;
        case InputFocus::None:
            break;
    }
    return nullptr;
}

// Keys that type no character: moving the focus, and Alt combinations, which choose menus.
bool TypesNoCharacter(const QKeyEvent* key) {
    if (key->text().isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
        key->key() == Qt::Key_Delete) {
        return true;
    }
    const Qt::KeyboardModifiers chord = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    return chord == Qt::AltModifier;
}

// The characters a key types. Ctrl with a letter types its control character (Ctrl+V is 22),
// whatever text the platform attached to the event.
QString TypedCharacters(const QKeyEvent* key) {
    const Qt::KeyboardModifiers chord = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (chord == Qt::ControlModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
        return QString(QChar(static_cast<char16_t>(key->key() - Qt::Key_A + 1)));
    }
    return key->text();
}

// What a name box keeps of a typed or composed text, and whether any character was refused.
struct FilteredName {
    QString Accepted;
    bool Refused = false;
};

FilteredName FilterName(const QString& typed) {
    FilteredName out;
    for (QChar character : typed) {
        const auto code = static_cast<std::int16_t>(character.unicode());
        if (const std::optional<std::int16_t> let = FilterNameKey(code)) {
            out.Accepted += QChar(static_cast<char16_t>(*let));
        } else {
            out.Refused = true;
        }
    }
    return out;
}

void ShowRefusal() {
    ShowInformation(QString::fromUtf8(QByteArrayView(kOnlyAlphabetMessage)));
}

}  // namespace

InputWindow::InputWindow(ProgramWindows& windows, QWidget* parent)
    : QMainWindow(parent), windows_(windows), ui_(std::make_unique<Ui::InputWindow>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpForm(*ui_, this);
    FinishSetup(this, WindowRole::TopLevel);
    setWindowTitle(ProgramTitle());
    connectCommands();
    for (QLineEdit* box : {ui_->txtFirstName, ui_->txtMiddleName, ui_->txtLastName}) {
        box->installEventFilter(this);
    }
    loadLists();
    ui_->txtFirstName->setFocus();
    CentreOnScreen(this);
}

InputWindow::~InputWindow() = default;

void InputWindow::loadLists() {
    // Each list is filled at once: one model insertion, where an item at a time costs one each.
    QStringList days;
    QStringList months;
    QStringList years;
    for (std::string_view entry : kDayListEntries) {
        days.append(QString::fromUtf8(QByteArrayView(entry)));
    }
    for (std::string_view entry : kMonthListEntries) {
        months.append(QString::fromUtf8(QByteArrayView(entry)));
    }
    for (std::int32_t entry = kFirstListYear; entry <= kLastListYear; ++entry) {
        years.append(QString::number(entry));
    }
    ui_->cboDate->addItems(days);
    ui_->cboMonth->addItems(months);
    ui_->cboYear->addItems(years);
    for (QComboBox* list : {ui_->cboDate, ui_->cboMonth, ui_->cboYear}) {
        list->setCurrentIndex(0);
    }
}

// Every connection and click handler of the window, each contained.
void InputWindow::connectCommands() {
    const auto request = Contained([this] { RequestReading(windows_); });
    connect(ui_->cmdNext, &QPushButton::clicked, this, request);
    connect(ui_->mnuNext, &QAction::triggered, this, request);
    connect(ui_->cmdExit, &QPushButton::clicked, this, Contained([this] { close(); }));
    // Label2, the tagline "Tolvenar tells you how the rune stones...", opens the full-branding
    // offer when clicked.
    OnClick(ui_->Label2, Contained(OpenFullBrandingPage));
    ConnectSharedCommands(this, SharedCommandsOf(*ui_));
}

BirthDetails InputWindow::readBirthDetails() const {
    BirthDetails details;
    details.FirstName = ui_->txtFirstName->text().toStdString();
    details.MiddleName = ui_->txtMiddleName->text().toStdString();
    details.LastName = ui_->txtLastName->text().toStdString();
    details.MonthIndex = static_cast<std::int16_t>(ui_->cboMonth->currentIndex());
    details.DayIndex = static_cast<std::int16_t>(ui_->cboDate->currentIndex());
    const QComboBox* year = ui_->cboYear;
    details.Year = year->currentIndex() < 0 ? 0 : year->currentText().toInt();
    return details;
}

void InputWindow::focusControl(InputFocus target) {
    if (QWidget* control = FocusControl(*ui_, target)) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

void InputWindow::closeEvent(QCloseEvent* event) {
    RunContained([&] { CloseWithClosingSteps(windows_, event); });
}

bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
    // A key that could not be filtered is dropped rather than let through unchecked.
    const bool consumed = RunContained([&] { return filterNameBoxEvent(watched, event); }, true);
    return consumed || QMainWindow::eventFilter(watched, event);
}

// The name boxes' key presses and composed text pass the name filter. True when the event is
// consumed.
bool InputWindow::filterNameBoxEvent(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!TypesNoCharacter(key)) {
            return filterTypedName(watched, TypedCharacters(key));
        }
    } else if (event->type() == QEvent::InputMethod) {
        // Text composed by the input method (a dead key, a compose sequence) passes the same
        // filter; the event goes on with only the accepted characters committed.
        auto* composed = static_cast<QInputMethodEvent*>(event);
        if (!composed->commitString().isEmpty()) {
            const FilteredName filtered = FilterName(composed->commitString());
            if (filtered.Refused) {
                ShowRefusal();
            }
            composed->setCommitString(filtered.Accepted, composed->replacementStart(),
                                      composed->replacementLength());
        }
    }
    return false;
}

// Every typed character passes FilterNameKey: a refused one is dropped and shows the message
// once; a changed one (lower case) is inserted as returned. True when the key event is consumed.
bool InputWindow::filterTypedName(QObject* box, const QString& typed) {
    const FilteredName filtered = FilterName(typed);
    if (filtered.Refused) {
        ShowRefusal();
    }
    if (filtered.Accepted == typed) {
        return false;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(box); edit && !filtered.Accepted.isEmpty()) {
        edit->insert(filtered.Accepted);
    }
    return true;
}

}  // namespace tolvenar
