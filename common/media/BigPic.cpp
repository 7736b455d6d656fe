#include "common/media/BigPic.h"

#include "common/frame/CentreOnOwner.h"
#include "platform/BinStream.h"
#include "platform/ClipboardService.h"
#include "platform/ContentPaths.h"
#include "platform/PictureFile.h"
#include "platform/Prompter.h"
#include "platform/widgets/DialogFlags.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShowEvent>

namespace {

QString imagesFolder()
{
    QString folder = ContentPaths::findInProgram(QStringLiteral("HTML\\images"));
    if (folder.isEmpty())
        folder = ContentPaths::programFolder() + QStringLiteral("/HTML/images");
    return folder + QLatin1Char('/');
}

// The picture, read as every content picture is; one that cannot be read is
// reported with its path and the reason, and gives a null image.
QImage readReported(const QString &folder, const QString &fileName)
{
    try {
        return ReadContentPicture(folder, fileName);
    } catch (const EFileFormat &error) {
        CurrentPrompter().error(error.message());
        return QImage();
    }
}

} // namespace

TBigPicFrm::TBigPicFrm(QWidget *owner) : QDialog(owner, DialogWindowFlags()), owner_(owner)
{
    setWindowTitle(QStringLiteral(" "));
    setModal(true);
    PictureFolder = imagesFolder();
    MagPic = new QLabel(this);
    MagPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MagPic->installEventFilter(this);
    PicMenu = new QMenu(this);
    Copypicture1 = PicMenu->addAction(QStringLiteral("Copy picture"), this, &TBigPicFrm::Copypicture1Click);

    PicPanel = new QWidget(this);
    auto *bar = new QHBoxLayout(PicPanel);
    bar->setContentsMargins(4, 0, 4, 0);
    SummerBtn = new QRadioButton(QStringLiteral("Summer"), PicPanel);
    WinterBtn = new QRadioButton(QStringLiteral("Winter"), PicPanel);
    SeasonGroup = new QButtonGroup(this);
    SeasonGroup->addButton(SummerBtn);
    SeasonGroup->addButton(WinterBtn);
    SummerBtn->setChecked(true);
    bar->addWidget(SummerBtn);
    bar->addWidget(WinterBtn);
    bar->addStretch(1);
    connect(SeasonGroup, &QButtonGroup::buttonClicked, this, &TBigPicFrm::SummerBtnClick);
    resize(DesignedClient);
}

QImage TBigPicFrm::ReadPicture(const QString &fileName)
{
    return readReported(QFileInfo(fileName).absolutePath(), fileName);
}

QString TBigPicFrm::RiverPhotoFile(const QString &htmlFolder, int32_t number)
{
    const QString name = QStringLiteral("images\\River_%1.jpg").arg(number);
    const QString file = ContentPaths::locate(htmlFolder, name);
    // A name refused there is refused again before anything is read, which
    // reports it with its path and the reason.
    if (file.isEmpty())
        readReported(htmlFolder, name);
    return file;
}

void TBigPicFrm::LoadPicture(const QString &fileName, bool showSeasons)
{
    SetSeasonBarShown(showSeasons);
    // Only a photograph that is not there at all leaves the window empty in
    // silence; one refused or damaged is reported, as a season switch does.
    const QFileInfo standing(fileName);
    if (!standing.exists() && !standing.isSymLink())
        return;
    const QImage image = ReadPicture(fileName);
    if (image.isNull())
        return;
    SetPicture(image);
    FitClient();
}

void TBigPicFrm::ShowImage(const QImage &image, bool showSeasons)
{
    SetSeasonBarShown(showSeasons);
    SetPicture(image);
    FitClient();
}

QString TBigPicFrm::SeasonFileName(bool winter) const
{
    return PictureFolder + (winter ? QStringLiteral("WRiver_") : QStringLiteral("River_"))
        + QString::number(RiverNumber) + QStringLiteral(".jpg");
}

void TBigPicFrm::SummerBtnClick()
{
    // Both seasons' photographs have one size, so the window keeps its own.
    // A photograph that leads out of the program folder is reported as one
    // that cannot be read.
    const QImage image = readReported(ContentPaths::programFolder(), SeasonFileName(!SummerBtn->isChecked()));
    if (!image.isNull())
        SetPicture(image);
}

void TBigPicFrm::MagPicClick()
{
    done(QDialog::Rejected);
}

void TBigPicFrm::Copypicture1Click()
{
    if (!picture_.isNull())
        ClipboardService::setImage(picture_);
}

void TBigPicFrm::SetPicture(const QImage &image)
{
    picture_ = image;
    MagPic->setPixmap(QPixmap::fromImage(image));
    MagPic->resize(image.size());
}

void TBigPicFrm::SetSeasonBarShown(bool shown)
{
    PicPanel->setVisible(shown);
}

void TBigPicFrm::FitClient()
{
    const int bar = PicPanel->isVisibleTo(this) ? SeasonBarHeight : 0;
    setFixedSize(picture_.width(), picture_.height() + bar);
}

bool TBigPicFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MagPic) {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            MagPicClick();
            return true;
        }
        if (event->type() == QEvent::ContextMenu) {
            PicMenu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TBigPicFrm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    PicPanel->setGeometry(0, height() - SeasonBarHeight, width(), SeasonBarHeight);
}

void TBigPicFrm::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        CentreOnOwner(this, owner_);
    QDialog::showEvent(event);
}
