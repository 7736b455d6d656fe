#pragma once
// The splash window shown while a program starts. The program block creates
// it; the main window's first showing frees it and clears SplashFrm.
#include <QPointer>
#include <QWidget>

struct ProgramProfile;

extern QPointer<QWidget> SplashFrm;

// The program's splash window, or nullptr while it has none.
QWidget *CreateSplashFrm(const ProgramProfile &profile);
