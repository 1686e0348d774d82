// SPDX-License-Identifier: MIT
// TFmAbout: the skinned about box with the product name, a picture, the
// maker's notice linking to the home page, and its own close button.
#pragma once

#include "skin/skinedobj.h"

#include <QDialog>
#include <QImage>
#include <QList>

class QLabel;

namespace tarvex {

class TExSpeedButton;
class TFormMouseDown;

class TFmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFmAbout(QWidget* owner);
    ~TFmAbout() override;

    const QImage& background() const { return FBackground; }
    const QList<TSkinedObj*>& skins() const { return FSkins; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenHomePage();
    // Centred over the owner's window, and on its screen.
    void PlaceOverOwner();

    // The parts carry these names as object names, by which tests and UI
    // automation find them.
    QLabel* lblCap = nullptr;
    TExSpeedButton* btnClose = nullptr;
    QLabel* img1 = nullptr;
    QLabel* lbl1 = nullptr;
    QLabel* lblKeys = nullptr;
    QImage FBackground;
    QList<TSkinedObj*> FSkins;
    TFormMouseDown* FMouseDown = nullptr;
};

}  // namespace tarvex
