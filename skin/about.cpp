// SPDX-License-Identifier: MIT
// TFmAbout: the about box's layout, picture, link and chrome.
#include "skin/about.h"

#include "skin/background.h"
#include "skin/chrome.h"
#include "skin/fonts.h"
#include "skin/paint.h"
#include "skin/placement.h"
#include "skin/skinpalette.h"
#include "skin/speedbutton.h"
#include "skin/textcolor.h"
#include "tarvex_config.h"

#include <QBitmap>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QUrl>
#include <algorithm>

namespace tarvex {

namespace {

constexpr TColor kCaptionColor = 6518374;
// The picture's key colour: its lower-left pixel, which is not drawn.
const QColor kPictureKey(255, 0, 255);

// Our 55 x 55 picture: a small calculator with a display showing its working.
QPixmap AboutPicture()
{
    QImage image(55, 55, QImage::Format_RGB32);
    image.fill(kPictureKey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient body(0, 4, 0, 52);
    body.setColorAt(0, QColor(118, 158, 206));
    body.setColorAt(1, QColor(62, 98, 150));
    p.setPen(QColor(44, 70, 110));
    p.setBrush(body);
    p.drawRoundedRect(QRect(8, 3, 38, 49), 4, 4);
    p.setPen(QColor(112, 161, 186));
    p.setBrush(QColor(234, 243, 251));
    p.drawRect(QRect(12, 7, 30, 12));
    p.setPen(QColor(69, 109, 144));
    p.drawLine(15, 10, 28, 10);
    p.drawLine(15, 13, 24, 13);
    p.drawLine(15, 16, 37, 16);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const bool command = col == 3;
            p.setPen(QColor(44, 70, 110));
            p.setBrush(command ? QColor(255, 213, 191) : QColor(222, 230, 245));
            p.drawRect(QRect(12 + col * 8, 23 + row * 7, 5, 4));
        }
    }
    p.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    // Like a transparent picture: the colour of the lower-left pixel lets the
    // background through.
    pixmap.setMask(pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1)));
    return pixmap;
}

}  // namespace

TFmAbout::TFmAbout(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FmAbout"));
    setFixedSize(370, 139);
    PinSkinPalette(this);
    setFont(SkinFont(QStringLiteral("Tahoma"), 12));

    lblCap = new QLabel(tr("About"), this);
    lblCap->setObjectName(QStringLiteral("lblCap"));
    lblCap->move(14, 6);
    lblCap->setFont(SkinFont(QStringLiteral("Tahoma"), 12));
    SetTextColor(lblCap, ToQColor(kCaptionColor));

    btnClose = new TExSpeedButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(345, 8, 12, 12);
    btnClose->applyStandardLook();
    btnClose->setTrans(true);
    btnClose->OnDraw = btnCloseDraw;
    connect(btnClose, &TExSpeedButton::OnClick, this, [this] { btnCloseClick(this); });

    img1 = new QLabel(this);
    img1->setObjectName(QStringLiteral("img1"));
    img1->setGeometry(4, 38, 55, 55);
    img1->setPixmap(AboutPicture());

    lbl1 = new QLabel(this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setGeometry(72, 116, 214, 14);
    lbl1->setFont(SkinFont(QStringLiteral("Tahoma"), 12));
    SetTextColor(lbl1, QColor(0, 0, 255));
    lbl1->setCursor(Qt::PointingHandCursor);

    // Completing the form's texts: the notice, and the caption that names
    // product and version after the form's own word.
    lbl1->setText(tr("\u00A9 Mirlund. Visit the Tarvex home page"));
    lbl1->setVisible(true);
    lbl1->setEnabled(true);
    lbl1->installEventFilter(this);

    // The keys of the commands that have no button: zoom, a presentation,
    // which shows nothing but the working, and the check of a learner's
    // working.
    lblKeys = new QLabel(this);
    lblKeys->setObjectName(QStringLiteral("lblKeys"));
    lblKeys->setGeometry(72, 34, 288, 78);
    lblKeys->setFont(SkinFont(QStringLiteral("Tahoma"), 11));
    lblKeys->setWordWrap(true);
    lblKeys->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblKeys->setText(tr("Zoom: Ctrl+plus, Ctrl+minus, Ctrl+0 or Ctrl+wheel.\n"
                        "Present (F5): Right, Down, Space or a click show the next line, Left or Up hide it, "
                        "Home shows the expression alone, End the whole working, Escape or F5 closes.\n"
                        "Check My Working: F7, and Escape goes back to the working."));
    SetTextColor(lblKeys, QColor(64, 64, 64));
    // Part of the surface: a press on it moves the box, as anywhere else.
    lblKeys->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblCap->setText(lblCap->text() + QStringLiteral(" Tarvex") + QStringLiteral(" ") + QStringLiteral(TARVEX_VERSION));
    // Some faces draw the marks over capitals (the dots of "Ü") above their
    // ascent, where a label of the font's height would cut them off; the
    // label reaches up that far, its text's baseline where it was.
    const QFontMetrics metrics(lblCap->font());
    const int above = std::max(0, -metrics.boundingRect(lblCap->text()).top() - metrics.ascent());
    lblCap->setContentsMargins(0, above, 0, 0);
    lblCap->move(lblCap->x(), lblCap->y() - above);
    lblCap->adjustSize();

    setWindowTitle(QStringLiteral("Tarvex"));
    BuildBackground(FBackground, size(), FrameRings::Outer);
    AttachSkins(this, &FBackground, FSkins, true);

    // No popup here: every mouse button on the surface moves the box.
    FMouseDown = new TFormMouseDown(this, nullptr);
    FMouseDown->attach(this);
    FMouseDown->attach(lblCap);
    FMouseDown->attach(img1);

    PlaceOverOwner();
}

void TFmAbout::PlaceOverOwner()
{
    // Qt would centre a dialog allowing for a title bar and frame that
    // neither window has, which puts the box above and left of the centre;
    // a placed dialog is shown where it was placed.
    QWidget* over = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (over == nullptr) return;
    const QScreen* screen = over->screen();
    const QRect centred(CentredOver(over->geometry(), size()), size());
    move(KeptOnScreen(centred, screen != nullptr ? screen->availableGeometry() : QRect()));
}

TFmAbout::~TFmAbout()
{
    // The hooks go before the bitmap they point to.
    AttachSkins(this, &FBackground, FSkins, false);
}

void TFmAbout::paintEvent(QPaintEvent*) { FormPaint(this, FBackground); }

bool TFmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lbl1) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter: {
        QFont f = lbl1->font();
        f.setUnderline(true);
        lbl1->setFont(f);
        return false;
    }
    case QEvent::Leave: {
        QFont f = lbl1->font();
        f.setUnderline(false);
        lbl1->setFont(f);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The notice keeps its presses: they must not reach the window and move it.
        event->accept();
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && lbl1->rect().contains(mouse->position().toPoint())) OpenHomePage();
        return true;
    }
    default:
        return false;
    }
}

void TFmAbout::OpenHomePage()
{
    // Whether the desktop could open it is not our concern: the box stays as it is.
    QDesktopServices::openUrl(QUrl(QStringLiteral(TARVEX_HOMEPAGE)));
}

}  // namespace tarvex
