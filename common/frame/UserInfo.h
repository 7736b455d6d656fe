#pragma once
// The name dialog: asks for the name that data printouts carry when the
// program has none (Gaugeline, or a login name that could not be read).
#include <QDialog>

#include <functional>
#include <optional>

class MainFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TTitleFrm : public QDialog {
    Q_OBJECT

public:
    // Centred on owner when one is given.
    explicit TTitleFrm(const QWidget *owner = nullptr);

    QLineEdit *NameEdit = nullptr;
    QPushButton *CancelBtn = nullptr; // "cancel"
    QPushButton *OKBtn = nullptr;     // "apply"
    QLabel *Label = nullptr;

    void TitleEditChange();
    void OKBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void NameEditKeyPress();
    const QWidget *owner_;
};

// Asks for a name: the typed name, or nothing when the user cancelled.
using NameAsker = std::function<std::optional<QString>(const QWidget *owner)>;
// Installs a script for tests; an empty function restores the dialog.
void SetNameAsker(NameAsker asker);

// The name rule of every data printout: when the frame has no UserName, ask
// for one; a name typed becomes UserName. Answers whether the printout goes
// on (false when the user cancelled, leaving UserName empty so that the next
// printout asks again).
bool EnsurePrintoutName(MainFrame &frame);
