// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorvane {

// The notes drawn on the six Help pages, around a picture of the main
// window, in the order the pages show them. A note with %1 takes a figure
// that the window in the picture shows.
enum class HelpNote {
    // Page 1: Dutch.
    DutchTitle,
    DutchOdds,
    DutchCommission,
    DutchProfit,
    DutchReturn,
    Stakes,
    DutchTypeCapital,
    DutchPress,
    DutchTotal,
    // Page 2: Alternative with one return.
    SameReturnTitle,
    TypeOdds,
    CommissionRange,
    ProfitIfItWins,
    SameReturnHere,
    PressAlternative,
    CapitalNeeded,
    // Page 3: a three-way market.
    ThreeWayTitle,
    ThreeSelections,
    OneReturnOnAll,
    SameProfit,
    TheOdds,
    CapitalNeededIs,
    // Page 4: a different return on each selection.
    DifferentReturnsTitle,
    Arrows,
    WantedReturns,
    GreenRed,
    Odds,
    Commission,
    SmallLoss,
    // Page 5: two copies, and the pin.
    TwoWindowsTitle,
    PinLeft,
    PinDown,
    TwoCopies,
    PinPress,
    // Page 6: Tolvan.
    TolvanTitle,
    TolvanReturns,
    TypeCommission,
    PressTolvan,
    TickRows,
    TypeCapital,
    TicksCleared,
};

QString HelpNoteText(HelpNote note);

} // namespace quorvane
