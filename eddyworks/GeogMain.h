#pragma once
// The main window of Eddyworks.
#include "MainFrame.h"

class TGMainFrm : public MainFrame {
    Q_OBJECT

public:
    TGMainFrm();
};
