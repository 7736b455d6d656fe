#include "Splash.h"

QPointer<QWidget> SplashFrm;

QWidget *CreateSplashFrm(const ProgramProfile &)
{
    return nullptr;
}
