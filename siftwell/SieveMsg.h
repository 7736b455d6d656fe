#pragma once
// The notice that the empty weights of the default sieve set are not set,
// with the way to set them now and the box that stops it coming back.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TSMsgFrm : public QDialog {
    Q_OBJECT
public:
    explicit TSMsgFrm(QWidget *owner = nullptr);

    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QCheckBox *CheckBox1; // "Don't show this message again"
    QPushButton *SetBtn;  // "Set values": Accepted
    QPushButton *CancelBtn;

    void CancelBtnClick(const QPushButton *sender);
};
