/*
 * Builds a regex validator on the locale's decimal point, escaped because it may be a regex
 * metacharacter such as ".".
 */
#include "platform/widgets/NumberValidator.h"

#include <QLocale>
#include <QRegularExpressionValidator>

QValidator *NumberValidator(QObject *parent)
{
    const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,6}(?:%1[0-9]{0,6})?").arg(separator)), parent);
}
