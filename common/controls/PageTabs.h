#pragma once
// Every page tab of a window whole at any width from 800 pixels: where the
// tabs do not fit the width their page control is given, their pictures
// shrink, and where that is not enough the captions stand alone.
class QTabWidget;

void KeepPageTabsWhole(QTabWidget *tabs);
