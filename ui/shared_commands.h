// The menu items, bar commands and link labels that the input and the display window share:
// their captions, what each opens, and the closing steps every way of closing runs.
#pragma once

class QAction;
class QCloseEvent;
class QLabel;
class QWidget;

namespace tolvenar {

class ProgramWindows;

// Each window's form names these controls alike; SharedCommandsOf picks them out by name.
struct SharedCommands {
    QAction* Exit;            // mnuExit: closes the window
    QAction* OnlineHelp;      // mnuOnline
    QAction* Visit;           // mnuVisit
    QAction* Update;          // mnuUpdate
    QAction* Donate;          // mnuDonate
    QAction* MakeMoney;       // mnumakemoney
    QAction* About;           // mnuAbout: the About window, modal over this one
    QLabel* DiscussionBoard;  // Label61
    QLabel* CoBrandOffer;     // lblCobrand
    QLabel* FullBrandOffer;   // lblFullBrand
};

// The shared commands of a window's form (Ui::InputWindow, Ui::DisplayWindow).
template <class Form>
SharedCommands SharedCommandsOf(const Form& form) {
    return {.Exit = form.mnuExit,
            .OnlineHelp = form.mnuOnline,
            .Visit = form.mnuVisit,
            .Update = form.mnuUpdate,
            .Donate = form.mnuDonate,
            .MakeMoney = form.mnumakemoney,
            .About = form.mnuAbout,
            .DiscussionBoard = form.Label61,
            .CoBrandOffer = form.lblCobrand,
            .FullBrandOffer = form.lblFullBrand};
}

// Gives the link labels their captions and connects every shared command of `window`. The
// links become keyboard stops after those the window has made before.
void ConnectSharedCommands(QWidget* window, const SharedCommands& commands);

// Runs the exit flow's closing steps for a closing window; nothing cancels the close. Called
// from the window's own close event, which contains it.
void CloseWithClosingSteps(ProgramWindows& windows, QCloseEvent* event);

}  // namespace tolvenar
