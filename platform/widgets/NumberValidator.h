#pragma once
// What a number cell of a data grid accepts while it is typed: up to six
// digits, an optional decimal separator of the locale, up to six digits.
#include <QValidator>

QValidator *NumberValidator(QObject *parent);
