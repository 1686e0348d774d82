// SPDX-License-Identifier: MIT
// TSkinedObj and AttachSkins on a test window holding one control of every
// painted kind: the overlays to the pixel, the hover colours, and controls
// that keep working while hooked and come back unchanged when unhooked.
#include "qt_suite.h"
#include "events.h"
#include "pixels.h"
#include "skin/background.h"
#include "skin/fonts.h"
#include "skin/skinedobj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace tarvex;
using tarvex::test::Enter;
using tarvex::test::Leave;
using tarvex::test::Px;
using tarvex::test::Rgb;
using tarvex::test::kWhite;

namespace {

// Hooks painted overlays onto ordinary Qt controls through AttachSkins and checks what they draw
// and what they leave alone. TestForm builds the controls, the background bitmap and the hooks in
// its constructor, and takes the hooks off again in its destructor. A test changes a control's
// state, sends Enter or Leave where hovering matters, grabs the control with Shot and compares
// single pixels. Coordinates are relative to the control, so a comparison with the background adds
// the control's place in the window.
const QString kFrame = Rgb(171, 193, 216);
// Hovering shows in different places: the memo's outer frame takes this colour, while check boxes
// and radio buttons keep their outline and gain kHoverRing just inside it.
const QString kMemoHover = Rgb(255, 213, 191);
const QString kHoverRing = Rgb(255, 178, 49);
const QString kGreen = Rgb(0, 162, 0);

// Grabbing renders the control at once even if its window was never shown, which is why several
// tests do without show().
QImage Shot(QWidget* w) { return w->grab().toImage(); }

// A skinned window with one control of each kind, hooked as the program's
// windows hook theirs.
class TestForm : public QWidget {
public:
    // The hooks are given this bitmap's address, so it has to outlive them.
    QImage FBackground;
    // Follows the order in which the constructor creates the controls: 0 is mmo, 5 is lbl, 7 is
    // chkLow. Tests pick hooks by these numbers, so a control added in between shifts them.
    QList<TSkinedObj*> FSkins;
    QPlainTextEdit* mmo;
    QLineEdit* edt;
    QComboBox* cmb;
    QCheckBox* chk;
    QRadioButton* rdo;
    QLabel* lbl;
    QWidget* pnl;
    QCheckBox* chkLow;

    TestForm()
    {
        setWindowFlag(Qt::FramelessWindowHint);
        resize(300, 300);
        mmo = new QPlainTextEdit(this);
        mmo->setGeometry(10, 10, 120, 60);
        // Gives the memo a real frame one pixel wide, the ring that the overlay recolours; pixel
        // (1, 1) is then already the memo's face.
        mmo->setFrameStyle(QFrame::Box | QFrame::Plain);
        mmo->setLineWidth(1);
        edt = new QLineEdit(this);
        edt->setGeometry(10, 80, 120, 22);
        cmb = new QComboBox(this);
        cmb->setGeometry(10, 110, 120, 22);
        cmb->addItems({QStringLiteral("One"), QStringLiteral("Two")});
        chk = new QCheckBox(QStringLiteral("Check"), this);
        chk->setGeometry(150, 10, 100, 17);
        rdo = new QRadioButton(QStringLiteral("Radio"), this);
        rdo->setGeometry(150, 40, 100, 17);
        lbl = new QLabel(QStringLiteral("Label"), this);
        lbl->setGeometry(150, 70, 100, 17);
        pnl = new QWidget(this);
        pnl->setGeometry(140, 200, 150, 60);
        // The one control whose parent is not the form, so its pos() is relative to pnl and not to
        // the window.
        chkLow = new QCheckBox(QStringLiteral("Low"), pnl);
        chkLow->setGeometry(10, 20, 100, 17);
        // Uses size(), so it has to come after resize; the hooks go on last, when every control
        // exists.
        BuildBackground(FBackground, size(), FrameRings::OuterAndInner);
        AttachSkins(this, &FBackground, FSkins, true);
    }
    // Unhooks in the destructor body, while the bitmap, the list and the controls are all still
    // alive: the members go next, and QWidget deletes the child controls after that. A test may
    // have unhooked already, so a second call with an empty list must do nothing.
    ~TestForm() override { AttachSkins(this, &FBackground, FSkins, false); }

protected:
    void paintEvent(QPaintEvent*) override { FormPaint(this, FBackground); }
};

}  // namespace

class SkinedObjTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the fonts are registered before any form
    // is built.
    void initTestCase() { RegisterFonts(); }

    void oneHookPerControlInCreationOrder()
    {
        TestForm form;
        QList<QWidget*> hooked;
        // Lists the controls by way of their hooks, so a missing, doubled or misplaced hook shows
        // up in a single comparison.
        for (TSkinedObj* skin : form.FSkins) hooked << skin->control();
        // Controls inside a container are hooked too; the parts of a composite
        // control (the memo's text area, the drop-down's list) are not.
        const QList<QWidget*> expected{form.mmo, form.edt, form.cmb, form.chk, form.rdo, form.lbl, form.pnl, form.chkLow};
        QCOMPARE(hooked, expected);
        QCOMPARE(form.FSkins[0]->kind(), TSkinedObj::Kind::Memo);
        QCOMPARE(form.FSkins[1]->kind(), TSkinedObj::Kind::Edit);
        QCOMPARE(form.FSkins[2]->kind(), TSkinedObj::Kind::DropDown);
        QCOMPARE(form.FSkins[3]->kind(), TSkinedObj::Kind::CheckBox);
        QCOMPARE(form.FSkins[4]->kind(), TSkinedObj::Kind::RadioButton);
        QCOMPARE(form.FSkins[5]->kind(), TSkinedObj::Kind::Other);
    }

    void detachRemovesLastFirst()
    {
        TestForm form;
        QList<int> order;
        // The lambda writes to a local list by reference. That holds because the hooks are gone
        // before the function returns, and the check below needs them deleted inside AttachSkins,
        // not at some later event.
        for (int i = 0; i < form.FSkins.size(); ++i)
            connect(form.FSkins[i], &QObject::destroyed, this, [&order, i] { order << i; });
        AttachSkins(&form, &form.FBackground, form.FSkins, false);
        QVERIFY(form.FSkins.isEmpty());
        QList<int> expected;
        // Eight hooks, numbered 0 to 7, are expected to go in the order 7, 6, and so on down to 0.
        for (int i = 7; i >= 0; --i) expected << i;
        QCOMPARE(order, expected);
    }

    // The memo's one-pixel frame, recoloured as soon as the pointer enters or
    // leaves, over a memo that has painted itself.
    void memoFrameFollowsPointer()
    {
        TestForm form;
        form.show();
        QImage image = Shot(form.mmo);
        QCOMPARE(Px(image, 0, 0), kFrame);
        // The memo is 120 x 60, so (119, 59) is its last pixel; together with the first corner and
        // the top edge it shows that the frame goes all the way round.
        QCOMPARE(Px(image, 119, 59), kFrame);
        QCOMPARE(Px(image, 60, 0), kFrame);
        QCOMPARE(Px(image, 5, 5), kWhite);  // the memo's own face inside the ring
        Enter(form.mmo);
        QVERIFY(form.FSkins[0]->MouseIn());
        image = Shot(form.mmo);
        QCOMPARE(Px(image, 0, 0), kMemoHover);
        QCOMPARE(Px(image, 119, 30), kMemoHover);
        QCOMPARE(Px(image, 1, 1), Px(image, 5, 5));  // inside the ring: the memo's own face
        Leave(form.mmo);
        QCOMPARE(Px(Shot(form.mmo), 0, 0), kFrame);
    }

    void memoFrameRepaintedAfterKeys()
    {
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.mmo->setFocus();
        // Settles the hover state first, so that the frame colour expected after typing is the
        // plain one wherever the real pointer is.
        Leave(form.mmo);
        QTest::keyClicks(form.mmo, QStringLiteral("1+2*3"));
        // The hook must pass the keys on to the memo as well as repaint the frame.
        QCOMPARE(form.mmo->toPlainText(), QStringLiteral("1+2*3"));
        QCOMPARE(Px(Shot(form.mmo), 0, 0), kFrame);
    }

    void editKeepsWorkingAndHasNoHoverColour()
    {
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.edt->setFocus();
        QTest::keyClicks(form.edt, QStringLiteral("12+3"));
        // Backspace is a key without text, so editing keys are covered as well as characters.
        QTest::keyClick(form.edt, Qt::Key_Backspace);
        QCOMPARE(form.edt->text(), QStringLiteral("12+"));
        Enter(form.edt);
        const QImage image = Shot(form.edt);
        // The pointer is inside at this point, yet the edit keeps the plain frame where the memo
        // would change colour.
        QCOMPARE(Px(image, 0, 0), kFrame);
        QCOMPARE(Px(image, 119, 21), kFrame);
        QCOMPARE(Px(image, 119, 0), kFrame);
    }

    void dropDownFrameAndButton_data()
    {
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QString>("button");
        QTest::newRow("pointer away") << false << kWhite;
        QTest::newRow("pointer over") << true << Rgb(208, 230, 248);
    }
    // Hovering recolours only the button face; the grey frame and the white inside are the same in
    // both rows.
    void dropDownFrameAndButton()
    {
        QFETCH(bool, hovered);
        QFETCH(QString, button);
        TestForm form;
        if (hovered) Enter(form.cmb);
        const QImage image = Shot(form.cmb);
        // 120 x 22: the button square is 18 wide, from x = 100 to 117, y = 2 to 19.
        QCOMPARE(Px(image, 0, 0), Rgb(192, 192, 192));
        QCOMPARE(Px(image, 119, 21), Rgb(192, 192, 192));
        QCOMPARE(Px(image, 1, 1), kWhite);
        // First and last corner of the square: 100 + 18 - 1 = 117 across and 2 + 18 - 1 = 19 down.
        QCOMPARE(Px(image, 100, 2), button);
        QCOMPARE(Px(image, 117, 19), button);
        // The arrow: from (105, 9) to (111, 9) down to its tip at (108, 12).
        QCOMPARE(Px(image, 108, 10), Rgb(0, 0, 0));
        // One row above the arrow's top edge, and on the next line a point left of its tip, so an
        // arrow that is too big or out of place fails.
        QCOMPARE(Px(image, 108, 8), button);
        QCOMPARE(Px(image, 102, 12), button);
    }

    // A 17-high check box: the box is (0, 2) to (12, 14), the caption at x = 18.
    void checkBox_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("hovered");
        QTest::newRow("unchecked") << false << false;
        QTest::newRow("checked") << true << false;
        QTest::newRow("unchecked under the pointer") << false << true;
        QTest::newRow("checked under the pointer") << true << true;
    }
    // The box is 13 pixels high, so in 17 rows it starts at (17 - 13) / 2 = 2. The hover ring runs
    // just inside the outline, from (1, 3) to (11, 13), and is white when the pointer is away.
    void checkBox()
    {
        QFETCH(bool, checked);
        QFETCH(bool, hovered);
        TestForm form;
        form.chk->setChecked(checked);
        if (hovered) Enter(form.chk);
        const QImage image = Shot(form.chk);
        QCOMPARE(Px(image, 0, 2), kFrame);
        QCOMPARE(Px(image, 12, 14), kFrame);
        QCOMPARE(Px(image, 1, 3), hovered ? kHoverRing : kWhite);
        QCOMPARE(Px(image, 11, 13), hovered ? kHoverRing : kWhite);
        // The tick's lowest pixel is (5, 11) and its rightmost column x = 9.
        QCOMPARE(Px(image, 5, 11), checked ? kGreen : kWhite);
        QCOMPARE(Px(image, 5, 9), checked ? kGreen : kWhite);
        QCOMPARE(Px(image, 9, 7), checked ? kGreen : kWhite);
        // Lies one column right of the tick, and the next point is above its left part; both stay
        // white in every row of the table.
        QCOMPARE(Px(image, 10, 6), kWhite);
        QCOMPARE(Px(image, 3, 4), kWhite);
        // Above the box: the window background behind the control.
        const QPoint at = form.chk->pos();
        // The check box sits at (150, 10) in the window, so its pixel (5, 0) must match the bitmap
        // at (155, 10).
        QCOMPARE(Px(image, 5, 0), Px(form.FBackground, at.x() + 5, at.y()));
        // The glyph shapes depend on the font, so it is enough that some pixel in columns 18 to 39
        // differs from the background.
        bool caption = false;
        for (int y = 0; y < 17 && !caption; ++y)
            for (int x = 18; x < 40; ++x)
                if (Px(image, x, y) != Px(form.FBackground, at.x() + x, at.y() + y)) caption = true;
        QVERIFY(caption);
        // Columns 13 to 17, between box and caption, must show bare background, so nothing of the
        // control's usual indicator may stick out beside the painted box.
        for (int y = 0; y < 17; ++y)
            for (int x = 13; x < 18; ++x) QCOMPARE(Px(image, x, y), Px(form.FBackground, at.x() + x, at.y() + y));
    }

    void checkBoxShowsBackgroundBehindIt()
    {
        // Inside a container in the lower half: the band colours of its place.
        TestForm form;
        const QImage image = Shot(form.chkLow);
        // mapTo adds up the offsets through the container: (140, 200) + (10, 20) = (150, 220).
        const QPoint at = form.chkLow->mapTo(&form, QPoint(0, 0));
        QCOMPARE(at, QPoint(150, 220));
        // For height 300 band 3 starts at row 52, so row 220 lies well inside it. Taking the
        // offset from the container alone would look at row 20, in band 1, and give another
        // colour.
        QCOMPARE(Px(image, 90, 0), Px(form.FBackground, 240, 220));
        QCOMPARE(Px(image, 90, 16), Px(form.FBackground, 240, 236));
    }

    void checkBoxStillToggles()
    {
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The point (6, 8) lies inside the painted box, so a click on what the user sees must
        // reach the real control.
        QTest::mouseClick(form.chk, Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(form.chk->isChecked());
        QCOMPARE(Px(Shot(form.chk), 5, 11), kGreen);
    }

    // A 17-high radio button: the circle's box is (0, 3) to (10, 13), the dot
    // (3, 6) to (7, 10).
    void radioButton_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("hovered");
        QTest::newRow("unchecked") << false << false;
        QTest::newRow("checked") << true << false;
        QTest::newRow("checked under the pointer") << true << true;
    }
    // The circle is 11 pixels high, so it starts at (17 - 11) / 2 = 3 and its centre is (5, 8),
    // which is also the centre of the dot.
    void radioButton()
    {
        QFETCH(bool, checked);
        QFETCH(bool, hovered);
        TestForm form;
        form.rdo->setChecked(checked);
        if (hovered) Enter(form.rdo);
        const QImage image = Shot(form.rdo);
        QCOMPARE(Px(image, 5, 8), checked ? kGreen : kWhite);
        // The outline is green in every state, unlike the frame of a check box; only the dot in
        // the middle tells checked from unchecked.
        QCOMPARE(Px(image, 0, 8), kGreen);
        QCOMPARE(Px(image, 5, 3), kGreen);
        QCOMPARE(Px(image, 1, 8), hovered ? kHoverRing : kWhite);
        // Between the hover ring at x = 1 and the dot that starts at x = 3 there is one white
        // column, even when both are drawn.
        QCOMPARE(Px(image, 2, 8), kWhite);
        const QPoint at = form.rdo->pos();
        QCOMPARE(Px(image, 13, 8), Px(form.FBackground, at.x() + 13, at.y() + 8));
    }

    void otherControlsOnlyTrackThePointer()
    {
        TestForm form;
        const QImage before = Shot(form.lbl);
        Enter(form.lbl);
        QVERIFY(form.FSkins[5]->MouseIn());
        // The hook records the pointer but paints nothing for this kind, so the whole image has to
        // stay the same.
        QCOMPARE(Shot(form.lbl), before);
        Leave(form.lbl);
        QVERIFY(!form.FSkins[5]->MouseIn());
    }

    void detachedControlsAreAsBefore()
    {
        TestForm form;
        AttachSkins(&form, &form.FBackground, form.FSkins, false);
        TestForm plain;  // the same controls, never hooked
        // The TestForm constructor hooks the controls of this form too, so they are unhooked
        // before the images are compared.
        AttachSkins(&plain, &plain.FBackground, plain.FSkins, false);
        QCOMPARE(Shot(form.mmo), Shot(plain.mmo));
        QCOMPARE(Shot(form.edt), Shot(plain.edt));
        QCOMPARE(Shot(form.chk), Shot(plain.chk));
        QCOMPARE(Shot(form.rdo), Shot(plain.rdo));
        Enter(form.mmo);
        // A hook left behind would turn the frame to its hover colour here.
        QCOMPARE(Shot(form.mmo), Shot(plain.mmo));
        QTest::keyClicks(form.edt, QStringLiteral("7"));
        // Input must still reach the control once the event hook is gone.
        QCOMPARE(form.edt->text(), QStringLiteral("7"));
    }

    void controlDestroyedBeforeItsHook()
    {
        TestForm form;
        // Deleting a child takes it out of its parent, so the form will not delete it again; its
        // hook outlives it or goes with it, and unhooking the rest has to work either way.
        delete form.chk;
        form.chk = nullptr;
        AttachSkins(&form, &form.FBackground, form.FSkins, false);
        QVERIFY(form.FSkins.isEmpty());
    }
};

TARVEX_TEST_MAIN(SkinedObjTest)
#include "skinedobj_test.moc"
