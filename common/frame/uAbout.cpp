/*
 * Builds the About box and the version text it shows. SetProgramVersion stores the build's version
 * string. GetFileVersionText packs it into two 32-bit values that FormatFileVersion splits again,
 * so every part passes through a 16-bit mask. The dialog frames the splash picture with
 * decorateAboutPicture and turns a left-button release on the link label into a call of openUrl.
 * By default, openUrl hands the address to the desktop's URL handler. Compilation stops when the
 * build defines no web address.
 */
#include "common/frame/uAbout.h"

#include "common/frame/CentreOnOwner.h"
#include "common/frame/Splash.h"
#include "platform/widgets/DialogFlags.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

#ifndef TIDEMARK_WEB_ADDRESS
#error "TIDEMARK_WEB_ADDRESS is set by CMake"
#endif

namespace {

QString &programVersion()
{
    // Empty until SetProgramVersion runs, which makes GetFileVersionText answer "".
    static QString version;
    return version;
}

// The four words of "a.b.c.d", each taken as an unsigned 16-bit number.
void packVersion(const QString &version, uint32_t &ms, uint32_t &ls)
{
    // "1.2.3" gives words {1, 2, 3, 0}. A part that is not a number reads as 0, parts past the
    // fourth are ignored, and 70000 is masked to 4464.
    const QStringList parts = version.split(QLatin1Char('.'));
    uint32_t words[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        words[i] = parts[i].toUInt() & 0xFFFFu;
    // For "1.2.3", ms is 0x00010002 and ls is 0x00030000.
    ms = words[0] << 16 | words[1];
    ls = words[2] << 16 | words[3];
}

constexpr int BandWidth = 10;
constexpr int Margin = 10;

} // namespace

QString FormatFileVersion(uint32_t ms, uint32_t ls)
{
    return QStringLiteral("%1.%2.%3.%4").arg(ms >> 16).arg(ms & 0xFFFFu).arg(ls >> 16).arg(ls & 0xFFFFu);
}

void SetProgramVersion(const QString &version)
{
    programVersion() = version;
}

QString GetFileVersionText(const QString &file)
{
    // The file only has to exist; its contents are never read.
    if (!QFileInfo::exists(file) || programVersion().isEmpty())
        return QString();
    uint32_t ms = 0;
    uint32_t ls = 0;
    packVersion(programVersion(), ms, ls);
    return FormatFileVersion(ms, ls);
}

QImage decorateAboutPicture(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    // Converting first lets QPainter paint on the copy whatever the source format was.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = result.width();
    const int h = result.height();
    QPainter painter(&result);
    // Source mode writes the white over the pixels outright, so transparent edges turn opaque
    // instead of blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &band : {QRect(0, 0, w, BandWidth), QRect(0, 0, BandWidth, h),
                              QRect(0, h - BandWidth, w, BandWidth), QRect(w - BandWidth, 0, BandWidth, h)})
        painter.fillRect(band, Qt::white);
    // Drawn after the bands, so the grey lies over the bottom white band; for a 400 × 300 picture
    // it is row 299.
    painter.fillRect(QRect(0, h - 1, w, 1), QColor(0x7F, 0x7F, 0x7F));
    return result;
}

TAboutFrm::TAboutFrm(QWidget *parent)
    : QDialog(parent, DialogWindowFlags()), openUrl([](const QUrl &url) { QDesktopServices::openUrl(url); })
{
    setWindowTitle(QStringLiteral("About"));
    // A fixed size, so the layout cannot grow the dialog around a large picture.
    setFixedSize(ClientWidth, ClientHeight);
    setFont(QFont(QStringLiteral("Liberation Sans")));

    Pic = new QLabel(this);
    Pic->setAlignment(Qt::AlignCenter);
    VersionLabel = new QLabel(this);
    Label1 = new QLabel(QStringLiteral("Visit the Tidemark web site"), this);
    QFont linkFont = Label1->font();
    linkFont.setUnderline(true);
    Label1->setFont(linkFont);
    QPalette linkPalette = Label1->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(linkPalette);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->installEventFilter(this);
    SpeedButton1 = new QPushButton(QStringLiteral("OK"), this);
    connect(SpeedButton1, &QPushButton::clicked, this, &TAboutFrm::SpeedButton1Click);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->addWidget(Pic, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(VersionLabel, 0, Qt::AlignHCenter);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton1);
    layout->addLayout(buttons);

    FormCreate();
}

QUrl TAboutFrm::WebAddress()
{
    return QUrl(QStringLiteral(TIDEMARK_WEB_ADDRESS));
}

void TAboutFrm::FormCreate()
{
    VersionLabel->setText(QStringLiteral("version ") + GetFileVersionText(QCoreApplication::applicationFilePath()));
    const QImage picture = SplashPicture();
    if (!picture.isNull())
        Pic->setPixmap(QPixmap::fromImage(decorateAboutPicture(picture)));
}

bool TAboutFrm::eventFilter(QObject *watched, QEvent *event)
{
    // Only the left button's release follows the link, and returning true keeps the event from the
    // label itself.
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Label1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutFrm::Label1Click()
{
    openUrl(WebAddress());
}

void TAboutFrm::SpeedButton1Click()
{
    accept();
}

void TAboutFrm::showEvent(QShowEvent *event)
{
    // Only a show the program asks for recentres the dialog; a spontaneous one from the window
    // system leaves it where it is.
    if (!event->spontaneous())
        CentreOnOwner(this, parentWidget());
    QDialog::showEvent(event);
}

void ShowAboutBox(QWidget *parent)
{
    // The unique_ptr deletes the box when exec returns, so none of it outlives the call.
    const auto box = std::make_unique<TAboutFrm>(parent);
    box->exec();
}
