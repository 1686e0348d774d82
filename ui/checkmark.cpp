// SPDX-License-Identifier: MIT
// The marks of a checked working.
#include "ui/checkmark.h"

#include <QCoreApplication>

#include "bridge/words.h"

namespace tarvex {

namespace {

// Dark enough to read at 4.5:1 on the sheet's white ground.
const QColor kStepColour(0, 128, 0);
const QColor kEqualColour(153, 102, 0);
const QColor kWrongColour(200, 0, 0);
const QColor kPendingColour(128, 128, 128);

// QT_TRANSLATE_NOOP at the callers only marks a text for extraction; the lookup happens here. Both
// must name the same context, or the text comes back untranslated.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CheckSheet", text);
}

}  // namespace

TLineMark MarkOf(const LineCheck& check)
{
    TLineMark mark;
    mark.state = TLineMark::State::Judged;
    mark.verdict = check.Judged;
    mark.skipped = check.Skipped;
    mark.sentence = CheckSentence(check);
    mark.value = QString::fromStdString(check.Value);
    mark.complete = check.Complete;
    return mark;
}

QString MarkSign(const TLineMark& mark)
{
    // The state is settled first because an unjudged mark still holds the default verdict, Equal,
    // and would otherwise show its sign.
    switch (mark.state) {
    case TLineMark::State::None: return {};
    case TLineMark::State::Pending: return QString(QChar(0x2026));
    case TLineMark::State::Judged: break;
    }
    switch (mark.verdict) {
    case Verdict::Step: return QString(QChar(0x2713));
    // skipped leaves out the first reduction, so one is added back: skipped 2 gives "✓3".
    case Verdict::Steps: return QString(QChar(0x2713)) + QString::number(mark.skipped + 1);
    case Verdict::Equal: return QString(QChar(0x2248));
    case Verdict::Wrong: return QString(QChar(0x2717));
    }
    return {};
}

QColor MarkColour(const TLineMark& mark)
{
    // A mark with no state gets grey too, which does not show because its sign is empty.
    if (mark.state != TLineMark::State::Judged) return kPendingColour;
    switch (mark.verdict) {
    case Verdict::Step:
    case Verdict::Steps: return kStepColour;
    case Verdict::Equal: return kEqualColour;
    case Verdict::Wrong: return kWrongColour;
    }
    return kPendingColour;
}

QString SpokenMark(const TLineMark& mark)
{
    switch (mark.state) {
    case TLineMark::State::None: return {};
    case TLineMark::State::Pending: return Tr(QT_TRANSLATE_NOOP("CheckSheet", "Not checked yet"));
    case TLineMark::State::Judged: break;
    }
    // Only a wrong line needs the prefix; other sentences stand alone. A translation must keep %1,
    // where the sentence goes in.
    if (mark.verdict == Verdict::Wrong) return Tr(QT_TRANSLATE_NOOP("CheckSheet", "Wrong: %1")).arg(mark.sentence);
    return mark.sentence;
}

}  // namespace tarvex
