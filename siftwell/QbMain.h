#pragma once
// The main window of Siftwell.
#include "MainFrame.h"

class TQbMainFrm : public MainFrame {
    Q_OBJECT

public:
    TQbMainFrm();
};
