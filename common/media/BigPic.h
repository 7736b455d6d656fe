#pragma once
// The picture window: a picture at its own size. River photographs show a
// Summer / Winter bar under them; pictures of information links show none.
// A click on the picture closes the window; a right click offers
// "Copy picture".
#include <QDialog>
#include <QImage>

class QButtonGroup;
class QLabel;
class QMenu;
class QRadioButton;

class TBigPicFrm : public QDialog {
    Q_OBJECT

public:
    static constexpr int SeasonBarHeight = 25;
    static constexpr QSize DesignedClient{489, 328};

    // Centres itself on owner when shown.
    explicit TBigPicFrm(QWidget *owner);

    QLabel *MagPic = nullptr;
    QWidget *PicPanel = nullptr;
    QRadioButton *SummerBtn = nullptr;
    QRadioButton *WinterBtn = nullptr;
    QButtonGroup *SeasonGroup = nullptr;
    QMenu *PicMenu = nullptr;
    QAction *Copypicture1 = nullptr;

    int32_t RiverNumber = 0; // of the photograph shown
    QString PictureFolder;   // the program's HTML/images/, with its separator

    // Shows or hides the season bar and loads the picture with a window to
    // fit; a missing file leaves the designed size and no picture.
    void LoadPicture(const QString &fileName, bool showSeasons);
    // For callers that read the picture themselves: shows it, with the
    // season bar or without, and fits the window to it.
    void ShowImage(const QImage &image, bool showSeasons);
    QString SeasonFileName(bool winter) const;
    void SummerBtnClick();
    void MagPicClick();
    void Copypicture1Click();

    const QImage &Picture() const { return picture_; }

    // Reads a picture found in its folder (a link must not lead out of it),
    // or shows the reader's error with the file's path (missing, refused,
    // damaged) and gives a null image.
    static QImage ReadPicture(const QString &fileName);
    // The file of river photograph number under the HTML folder, found as
    // every content name is (a missing one named for the message of its
    // reader); a name that leads out of the folder is reported as ReadPicture
    // reports it, and gives an empty name.
    static QString RiverPhotoFile(const QString &htmlFolder, int32_t number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void SetPicture(const QImage &image);
    void SetSeasonBarShown(bool shown);
    void FitClient();

    QWidget *owner_;
    QImage picture_;
};
