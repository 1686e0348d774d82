// SPDX-License-Identifier: MIT
// The Check My Working sheet.
#include "ui/checksheet.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "bridge/enginetext.h"
#include "bridge/words.h"
#include "ui/accessibility/marks.h"

namespace tarvex {

namespace {

// The checker starts this long after the last key: a word typed in one go
// is checked once.
constexpr int kRestMs = 120;
// The margin's room on either side of a mark, and the widest mark it keeps
// room for: a line of up to 99 steps at once.
constexpr qreal kPad = 4;
const QString kWidestMark = QString(QChar(0x2713)) + QStringLiteral("00");
// The margin's ground, a shade off the sheet's, so the marks read as
// standing beside the lines.
const QColor kMarginGround(244, 244, 244);

// What the sheet knows of a line: the mark it has, and the texts (the line
// above it and its own) the mark was made for.
class TMarkData : public QTextBlockUserData {
public:
    QString key;
    TLineMark mark;
};

TMarkData* DataOf(const QTextBlock& block)
{
    return static_cast<TMarkData*>(block.userData());
}

TMarkData* MadeDataOf(QTextBlock& block)
{
    if (DataOf(block) == nullptr) block.setUserData(new TMarkData);
    return DataOf(block);
}

bool Blank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

}  // namespace

// The margin beside the lines, where the marks stand.
class TCheckMargin : public QWidget {
public:
    explicit TCheckMargin(TCheckSheet* sheet) : QWidget(sheet), FSheet(sheet)
    {
        setObjectName(QStringLiteral("checkMargin"));
        // The marks are read with their lines, from the sheet's own text.
        SetDecorative(this);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        FSheet->PaintMargin(painter, event->rect());
    }

private:
    TCheckSheet* FSheet;
};

TCheckSheet::TCheckSheet(QWidget* parent)
    : QPlainTextEdit(parent), FMargin(new TCheckMargin(this)), FRunner(new TCheckRunner(this)),
      FRest(new QTimer(this)), FSeparator(LocaleDecimalSeparator())
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control, so the sheet is left by keys alone.
    setTabChangesFocus(true);
    FRest->setSingleShot(true);
    FRest->setInterval(kRestMs);
    connect(FRest, &QTimer::timeout, this, &TCheckSheet::StartCheck);
    connect(document(), &QTextDocument::contentsChange, this, &TCheckSheet::Edited);
    connect(FRunner, &TCheckRunner::checked, this, &TCheckSheet::Apply);
    connect(FRunner, &TCheckRunner::done, this, &TCheckSheet::checkDone);
    connect(FRunner, &TCheckRunner::resulted, this, [this](const QString& result) {
        FResult = result;
        FResultFor = FAskedFor;
        CaretMoved();
    });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int) { UpdateMargin(); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TCheckSheet::CaretMoved);
    UpdateMargin();
}

void TCheckSheet::Begin(const QString& expression)
{
    setPlainText(expression + QLatin1Char('\n'));
    moveCursor(QTextCursor::End);
    CheckNow();
}

QString TCheckSheet::Expression() const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        if (!Blank(block.text())) return block.text();
    return {};
}

QString TCheckSheet::LineText(qsizetype line) const
{
    return document()->findBlockByNumber(static_cast<int>(line)).text();
}

TLineMark TCheckSheet::Mark(qsizetype line) const
{
    const TMarkData* data = DataOf(document()->findBlockByNumber(static_cast<int>(line)));
    return data ? data->mark : TLineMark{};
}

QList<TLineMark> TCheckSheet::Marks() const
{
    QList<TLineMark> marks;
    bool expression = true;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (Blank(block.text())) continue;
        if (!std::exchange(expression, false)) marks.append(DataOf(block) ? DataOf(block)->mark : TLineMark{});
    }
    return marks;
}

TCheckedWorking TCheckSheet::Checked() const
{
    TCheckedWorking checked;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (Blank(block.text())) continue;
        checked.lines.append(block.text());
        checked.marks.push_back(DataOf(block) && checked.lines.size() > 1 ? DataOf(block)->mark : TLineMark{});
    }
    return checked;
}

bool TCheckSheet::Checking() const
{
    return FRest->isActive() || FRunner->Running();
}

qsizetype TCheckSheet::LastLine() const
{
    // Only the blank lines at the end and the one above them are looked at.
    QTextBlock block = document()->lastBlock();
    while (block.isValid() && Blank(block.text())) block = block.previous();
    if (!block.isValid()) return -1;
    for (QTextBlock above = block.previous(); above.isValid(); above = above.previous())
        if (!Blank(above.text())) return block.blockNumber();
    return -1;  // the expression alone
}

QString TCheckSheet::EndSentence() const
{
    const qsizetype last = LastLine();
    if (last < 0 || FResultFor != Expression()) return {};
    const TLineMark mark = Mark(last);
    if (mark.state != TLineMark::State::Judged || !mark.complete) return {};
    const std::string result = FResult.toStdString();
    if (mark.value == FResult) return CheckResultSentence(result);
    return CheckEndSentence(true, mark.value.toStdString(), result);
}

namespace {

// The last line's own words and how the working ends, what matters more
// first, since the reason label cuts what does not fit: the mistake of a
// wrong line, else the end, which a mark of a correct line cannot tell.
QString WithEnd(const TLineMark& mark, const QString& words, const QString& end)
{
    if (words.isEmpty() || end.isEmpty()) return words;
    const QString stop = QStringLiteral(". ");
    return mark.Wrong() ? words + stop + end : end + stop + words;
}

}  // namespace

QString TCheckSheet::Sentence(qsizetype line) const
{
    const TLineMark mark = Mark(line);
    if (mark.state != TLineMark::State::Judged) return {};
    return line == LastLine() ? WithEnd(mark, mark.sentence, EndSentence()) : mark.sentence;
}

QString TCheckSheet::CaretSentence() const
{
    const qsizetype line = CaretLine();
    // Under the working's last line, the learner still hears how it ends.
    const qsizetype last = LastLine();
    if (last >= 0 && line > last) return EndSentence();
    return Sentence(line);
}

QString TCheckSheet::SpokenVerdict(qsizetype line) const
{
    const TLineMark mark = Mark(line);
    const QString spoken = SpokenMark(mark);
    return line == LastLine() ? WithEnd(mark, spoken, EndSentence()) : spoken;
}

QString TCheckSheet::SpokenLine(qsizetype line) const
{
    const QString text = LineText(line);
    const QString verdict = SpokenVerdict(line);
    return verdict.isEmpty() ? text : text + QStringLiteral(". ") + verdict;
}

void TCheckSheet::CheckNow()
{
    FRest->stop();
    StartCheck();
}

void TCheckSheet::Edited(int position, int, int added)
{
    // What is under way was for the text before this change.
    FRunner->Cancel();
    // The lines typed in, and the one under them, which is judged against
    // them, wait for their new marks.
    QTextBlock block = document()->findBlock(position);
    const QTextBlock last = document()->findBlock(position + added);
    bool below = false;
    for (; block.isValid(); block = block.next()) {
        if (TMarkData* data = DataOf(block); data != nullptr && data->mark.state == TLineMark::State::Judged)
            data->mark.state = TLineMark::State::Pending;
        if (below && !Blank(block.text())) break;
        if (block == last) below = true;
    }
    FRest->start();
    FMargin->update();
}

void TCheckSheet::StartCheck()
{
    std::vector<TCheckTask> tasks;
    QString previous;
    QString expressionText;
    bool expression = true;
    qsizetype index = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next(), ++index) {
        const QString text = block.text();
        if (Blank(text) || expression) {
            if (TMarkData* data = DataOf(block)) *data = TMarkData{};
            if (!Blank(text)) {
                expression = false;
                previous = text;
                expressionText = text;
            }
            continue;
        }
        QString key = previous + QLatin1Char('\n') + text;
        TMarkData* data = MadeDataOf(block);
        if (data->key != key || data->mark.state == TLineMark::State::None) {
            data->key = std::move(key);
            data->mark = TLineMark{};
            data->mark.state = TLineMark::State::Pending;
        }
        if (data->mark.state == TLineMark::State::Pending)
            tasks.push_back({index, ToEngineText(previous), ToEngineText(text)});
        previous = text;
    }
    FMargin->update();
    if (tasks.empty()) {
        FRunner->Cancel();
        CaretMoved();
        emit marksChanged();
        emit checkDone();
        return;
    }
    // The result the last line is held against, calculated once for each
    // expression.
    std::optional<std::string> asked;
    if (FResultFor != expressionText) {
        FAskedFor = expressionText;
        asked = ToEngineText(expressionText);
    }
    FRunner->Start(std::move(tasks), FSeparator, std::move(asked));
}

void TCheckSheet::Apply(const QList<TCheckVerdict>& verdicts)
{
    for (const TCheckVerdict& verdict : verdicts) {
        const QTextBlock block = document()->findBlockByNumber(static_cast<int>(verdict.index));
        if (TMarkData* data = DataOf(block)) data->mark = MarkOf(verdict.check);
    }
    FMargin->update();
    CaretMoved();
    emit marksChanged();
}

void TCheckSheet::CaretMoved()
{
    const qsizetype line = CaretLine();
    const QString sentence = CaretSentence();
    if (line == FShownLine && sentence == FShownSentence) return;
    FShownLine = line;
    FShownSentence = sentence;
    // A screen reader hears the verdict of the line it is on whenever that
    // changes: the caret went to another line, or its line was judged.
    const qsizetype last = LastLine();
    const QString spoken = last >= 0 && line > last ? EndSentence() : SpokenVerdict(line);
    setAccessibleDescription(spoken.isEmpty() ? QString()
                                              : QCoreApplication::translate("CheckSheet", "Line %1: %2")
                                                    .arg(QString::number(line + 1), spoken));
    emit caretSentenceChanged(sentence);
}

int TCheckSheet::MarginWidth() const
{
    QFont bold = font();
    bold.setBold(true);
    return static_cast<int>(std::ceil(QFontMetricsF(bold).horizontalAdvance(kWidestMark) + 2 * kPad));
}

void TCheckSheet::UpdateMargin()
{
    const int width = MarginWidth();
    if (viewportMargins().left() != width) setViewportMargins(width, 0, 0, 0);
    const QRect area = viewport()->geometry();
    FMargin->setGeometry(QRect(contentsRect().left(), area.top(), width, area.height()));
    FMargin->update();
}

void TCheckSheet::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    UpdateMargin();
}

void TCheckSheet::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    // Zoomed: the marks and their room follow the text.
    if (event->type() == QEvent::FontChange) UpdateMargin();
}

void TCheckSheet::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!FCommands.isEmpty()) menu->addSeparator();
    for (QAction* command : FCommands) menu->addAction(command);
    menu->popup(event->globalPos());
}

QRect TCheckSheet::MarkRect(qsizetype line) const
{
    const QTextBlock block = document()->findBlockByNumber(static_cast<int>(line));
    if (!block.isValid() || !block.isVisible() || block.layout() == nullptr || block.layout()->lineCount() == 0)
        return {};
    const qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    const QTextLine first = block.layout()->lineAt(0);
    const QRectF box(kPad, top + first.y(), FMargin->width() - 2 * kPad, first.height());
    if (box.bottom() < 0 || box.top() > FMargin->height()) return {};
    return box.toAlignedRect();
}

void TCheckSheet::PaintMargin(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, kMarginGround);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    // Only the lines in view are looked at: a sheet of any length paints
    // as fast as a short one.
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid() && top <= area.bottom()) {
        const qreal height = blockBoundingRect(block).height();
        const TMarkData* data = DataOf(block);
        if (data != nullptr && block.isVisible() && top + height >= area.top() && block.layout() != nullptr &&
            block.layout()->lineCount() > 0) {
            // On the baseline of the line's text, in the sheet's own face
            // and size, so a mark stands on its line at any zoom.
            const QTextLine first = block.layout()->lineAt(0);
            painter.setPen(MarkColour(data->mark));
            painter.drawText(QPointF(kPad, top + first.y() + first.ascent()), MarkSign(data->mark));
        }
        top += height;
        block = block.next();
    }
}

}  // namespace tarvex
