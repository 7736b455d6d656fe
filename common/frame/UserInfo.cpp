/*
 * Gets the printout name. EnsurePrintoutName returns at once when the frame already has a
 * UserName; otherwise it calls the installed NameAsker or, with none installed, runs TTitleFrm
 * modally. The dialog's apply button is enabled only while the name box holds text. Return or
 * Enter in that box is caught by an event filter and accepts only when text is present.
 */
#include "common/frame/UserInfo.h"

#include "common/controls/ToolbarIcons.h"
#include "common/frame/CentreOnOwner.h"
#include "common/frame/MainFrame.h"
#include "platform/Numeric.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/DialogFlags.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Font sizes are worked out for a fixed 96 pixels per inch, not the display's own density.
constexpr int ScreenPixelsPerInch = 96;

// Empty until SetNameAsker installs a function, which sends EnsurePrintoutName to the dialog.
NameAsker &installedAsker()
{
    static NameAsker asker;
    return asker;
}

std::optional<QString> AskWithDialog(const QWidget *owner)
{
    TTitleFrm dialog(owner);
    // Only accept yields text; Cancel, Escape or closing the window answer nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.NameEdit->text();
}

QPushButton *DialogButton(const QString &text, int image, QWidget *parent)
{
    auto *button = new QPushButton(ToolbarIcon24(image), text, parent);
    // With neither auto-default nor default set, no button takes Enter, so the name box's filter
    // alone decides what Enter does.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

TTitleFrm::TTitleFrm(const QWidget *owner) : owner_(owner)
{
    setWindowTitle(QStringLiteral("Name"));
    setWindowFlags(DialogWindowFlags());
    // The "\r\n" becomes "\n" so the label breaks the line exactly once.
    Label = new QLabel(QStringLiteral("Please enter your name.\r\nThis will be added to any printouts.")
                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                       this);
    NameEdit = new QLineEdit(this);
    CancelBtn = DialogButton(QStringLiteral("cancel"), 59, this);
    OKBtn = DialogButton(QStringLiteral("apply"), 60, this);
    // Starts disabled because the box starts empty; TitleEditChange re-checks after every edit.
    OKBtn->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label);
    layout->addWidget(NameEdit);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(NameEdit, &QLineEdit::textChanged, this, &TTitleFrm::TitleEditChange);
    connect(OKBtn, &QPushButton::clicked, this, &TTitleFrm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TTitleFrm::CancelBtnClick);
    NameEdit->installEventFilter(this);
    FormCreate();
}

void TTitleFrm::FormCreate()
{
    WinFont font;
    // Eight points at 96 pixels per inch: 8 × 96 / 72 is about 10.7 pixels, stored negated.
    font.Height = -MulDiv(8, ScreenPixelsPerInch, 72);
    setFont(QFontForWinFont(font, ScreenPixelsPerInch));
}

void TTitleFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // With no owner the window system places the dialog.
    if (owner_)
        CentreOnOwner(this, owner_);
    NameEdit->setFocus();
}

void TTitleFrm::TitleEditChange()
{
    // Any text enables apply, even spaces alone.
    OKBtn->setEnabled(!NameEdit->text().isEmpty());
}

void TTitleFrm::OKBtnClick()
{
    accept();
}

void TTitleFrm::CancelBtnClick()
{
    reject();
}

void TTitleFrm::NameEditKeyPress()
{
    if (!NameEdit->text().isEmpty())
        accept();
}

// Enter in the name box never reaches the dialog's default-button handling:
// it accepts only a name that is there.
bool TTitleFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NameEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            NameEditKeyPress();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SetNameAsker(NameAsker asker)
{
    installedAsker() = std::move(asker);
}

bool EnsurePrintoutName(MainFrame &frame)
{
    if (!frame.UserName.isEmpty())
        return true;
    const NameAsker &asker = installedAsker();
    // An installed asker takes the dialog's place entirely.
    const std::optional<QString> name = asker ? asker(&frame) : AskWithDialog(&frame);
    if (!name)
        return false;
    // An empty string from an asker is stored as is and returns true, and the next printout then
    // asks again.
    frame.UserName = *name;
    return true;
}
