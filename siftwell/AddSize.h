#pragma once
// "Add a new sieve size": a phi and the weight of the empty sieve. The keys
// each edit takes are validators, so a paste obeys the same rules; "apply"
// is enabled only while both convert.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TAddSizeFrm : public QDialog {
    Q_OBJECT
public:
    explicit TAddSizeFrm(QWidget *owner = nullptr);

    QLineEdit *PhiEdit;
    QLineEdit *WtEdit;
    QPushButton *OKBtn;     // "apply"
    QPushButton *CancelBtn; // "cancel"

    // What was typed, once "apply" closed the dialog.
    int Phi() const;
    float Weight() const;

    void PhiEditChange();
    void OKBtnClick();
    void SpeedButton2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
