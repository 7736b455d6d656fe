#pragma once
// The main window of Gaugeline.
#include "MainFrame.h"

class TDataMainFrm : public MainFrame {
    Q_OBJECT

public:
    TDataMainFrm();
};
