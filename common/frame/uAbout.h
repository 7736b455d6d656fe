#pragma once
// The About box: the splash picture framed in white, the program's version and
// a link to the Tidemark web site. Help > About... creates it, runs it modally
// and frees it (ShowAboutBox).
#include <QDialog>
#include <QImage>
#include <QUrl>

#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

// "%d.%d.%d.%d" of the four unsigned 16-bit words of a file version: the high
// and low words of ms, then those of ls.
QString FormatFileVersion(uint32_t ms, uint32_t ls);

// The version the running program was built with ("a.b.c", "a.b.c.d"; a missing
// part counts as 0). The program block sets it from the program's build; an
// empty text means no version is known.
void SetProgramVersion(const QString &version);

// The file version of a program file, empty when the file does not exist or no
// version is known. Program files carry no version of their own on Linux, so
// this is the running program's version, and only ever asked about it.
QString GetFileVersionText(const QString &file);

// The picture the About box shows: the given one with opaque white bands 10
// pixels wide along its four edges and an opaque grey (7F 7F 7F) bottom row.
QImage decorateAboutPicture(const QImage &picture);

class TAboutFrm : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 499;
    static constexpr int ClientHeight = 399;

    explicit TAboutFrm(QWidget *parent = nullptr);

    // The web site the link opens; tests put their own opener in the shell's place.
    static QUrl WebAddress();
    std::function<void(const QUrl &)> openUrl;

    QLabel *Pic = nullptr;
    QLabel *VersionLabel = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *SpeedButton1 = nullptr;

    void Label1Click();
    void SpeedButton1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
};

// Help > About...: the About box over parent, modal, freed when it closes.
void ShowAboutBox(QWidget *parent);
