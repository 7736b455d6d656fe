/*
 * Builds the sieve-size dialog from two line edits whose validators admit only their own keys.
 * PhiEditChange enables apply only while both texts convert, and an event filter keeps Enter from
 * closing the dialog. The caller reads Phi and Weight once apply has closed the dialog.
 */
#include "siftwell/AddSize.h"

#include "common/frame/CentreOnOwner.h"
#include "platform/NumberFormat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

constexpr int ClientWidth = 324;
constexpr int ClientHeight = 192;

// Phi: digits and the minus sign. The weight: digits and the locale's
// decimal separator. Whether the whole converts decides "apply".
QValidator *KeysValidator(const QString &characters, QObject *parent)
{
    // QRegularExpressionValidator matches the whole text, so any other character is refused,
    // whether typed or pasted. A text such as "1-2" still passes here and is left to the
    // conversion.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[%1]*").arg(characters)), parent);
}

} // namespace

TAddSizeFrm::TAddSizeFrm(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Add a new sieve size"));
    setFixedSize(ClientWidth, ClientHeight);
    PhiEdit = new QLineEdit(this);
    WtEdit = new QLineEdit(this);
    PhiEdit->setValidator(KeysValidator(QStringLiteral("0-9\\-"), PhiEdit));
    WtEdit->setValidator(
        KeysValidator(QStringLiteral("0-9") + QRegularExpression::escape(QLocale().decimalPoint()), WtEdit));
    PhiEdit->installEventFilter(this);
    WtEdit->installEventFilter(this);
    // Either edit re-checks both texts, so apply follows whichever field was edited last.
    connect(PhiEdit, &QLineEdit::textChanged, this, &TAddSizeFrm::PhiEditChange);
    connect(WtEdit, &QLineEdit::textChanged, this, &TAddSizeFrm::PhiEditChange);

    OKBtn = new QPushButton(QStringLiteral("apply"), this);
    CancelBtn = new QPushButton(QStringLiteral("cancel"), this);
    // Off at first, because both fields start empty.
    OKBtn->setEnabled(false);
    // Enter never closes the dialog: in the phi edit it moves on to the weight.
    OKBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, &TAddSizeFrm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TAddSizeFrm::SpeedButton2Click);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("New phi size"), this), 0, 0);
    fields->addWidget(PhiEdit, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral(" Weight of empty sieve"), this), 1, 0);
    fields->addWidget(WtEdit, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // Centred on the main window, which owns the editor that opens this.
    const QWidget *mainWindow = owner && owner->parentWidget() ? owner->parentWidget()->window() : owner;
    CentreOnOwner(this, mainWindow);
}

int TAddSizeFrm::Phi() const
{
    // Starts at 0. It is read after apply, and apply was enabled only while the text converted.
    int phi = 0;
    ParseInt(PhiEdit->text(), phi);
    return phi;
}

float TAddSizeFrm::Weight() const
{
    double weight = 0;
    ParseNumber(WtEdit->text(), weight);
    // Parsed as a double, then narrowed to float.
    return float(weight);
}

void TAddSizeFrm::PhiEditChange()
{
    int phi = 0;
    double weight = 0;
    OKBtn->setEnabled(ParseInt(PhiEdit->text(), phi) && ParseNumber(WtEdit->text(), weight));
}

void TAddSizeFrm::OKBtnClick()
{
    accept();
}

void TAddSizeFrm::SpeedButton2Click()
{
    reject();
}

// Enter in the phi edit moves to the weight; in the weight it does nothing.
bool TAddSizeFrm::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == PhiEdit || watched == WtEdit) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == PhiEdit)
                WtEdit->setFocus();
            // Consumed, so neither the edit nor the dialog receives Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
