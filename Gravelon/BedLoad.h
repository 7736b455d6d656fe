#pragma once
// The main window of Gravelon.
#include "MainFrame.h"

class TGravelonFrm : public MainFrame {
    Q_OBJECT

public:
    TGravelonFrm();
};
