/*
 * Builds the notice that ShowSieveNotice shows while the default sieve set's empty weights are
 * unset: an information icon beside three text labels, a "Don't show this message again" box and
 * two buttons. Both buttons go to one handler, which closes the dialog with Accepted for "Set
 * values" and Rejected for "Cancel". The caller reads CheckBox1 after the dialog closes, whatever
 * the answer, and opens the sieve editor only on Accepted.
 */
#include "siftwell/SieveMsg.h"

#include "common/frame/CentreOnOwner.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int ClientWidth = 347;
constexpr int ClientHeight = 226;
constexpr int ButtonWidth = 165;
constexpr int ButtonHeight = 30;

QFont Tahoma(int points)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(points);
    return font;
}

// The texts break their lines with CR LF; a label breaks at LF alone.
QLabel *TextLabel(const char *text, QWidget *parent)
{
    auto *label = new QLabel(QString::fromLatin1(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), parent);
    label->setFont(Tahoma(10));
    return label;
}

} // namespace

TSMsgFrm::TSMsgFrm(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Information"));
    setFixedSize(ClientWidth, ClientHeight);
    // White under any skin: the skins' style sheet outranks a palette, so the
    // dialog has a rule of its own.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("TSMsgFrm { background-color: white; }"));
    setFont(Tahoma(8));

    Image1 = new QLabel(this);
    // The message box's standard information icon, drawn at 32 by 32 pixels from the current
    // style.
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Label1 = TextLabel("Values for the empty weights of the \r\nsieves have not been set.", this);
    Label2 = TextLabel("You can set the values  now by clicking \r\nthe button below", this);
    Label3 = TextLabel("Alternatively, you can do this at any time \r\nfrom the SIEVES menu at the top of the screen",
                       this);
    auto *texts = new QVBoxLayout;
    for (QLabel *label : {Label1, Label2, Label3})
        texts->addWidget(label);
    auto *message = new QHBoxLayout;
    message->addWidget(Image1, 0, Qt::AlignTop);
    message->addLayout(texts, 1);

    CheckBox1 = new QCheckBox(QStringLiteral("Don't show this message again"), this);
    SetBtn = new QPushButton(QStringLiteral("Set values"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {SetBtn, CancelBtn}) {
        button->setFixedSize(ButtonWidth, ButtonHeight);
        // Neither button becomes the default when it takes focus.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        // Each button passes itself as sender, so the one handler can tell which was clicked.
        connect(button, &QPushButton::clicked, this, [this, button] { CancelBtnClick(button); });
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(message, 1);
    layout->addWidget(CheckBox1);
    layout->addLayout(buttons);
    CentreOnScreen(this);
}

void TSMsgFrm::CancelBtnClick(const QPushButton *sender)
{
    // Only SetBtn gives Accepted, which ShowSieveNotice takes as the cue to call SetSieves1Click;
    // CancelBtn gives Rejected.
    done(sender == SetBtn ? QDialog::Accepted : QDialog::Rejected);
}
