// The menu items, bar commands and link labels that the input and the display window share:
// their captions, what each opens, and the closing steps every way of closing runs.
#pragma once

class QAction;
class QCloseEvent;
class QLabel;
class QWidget;

namespace tolvenar {

class ProgramWindows;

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

// Gives the link labels their captions and connects every shared command of `window`. The
// links become keyboard stops after those the window has made before.
void ConnectSharedCommands(QWidget* window, const SharedCommands& commands);

// Runs the exit flow's closing steps for a closing window; nothing cancels the close.
void CloseWithClosingSteps(ProgramWindows& windows, QCloseEvent* event);

}  // namespace tolvenar
