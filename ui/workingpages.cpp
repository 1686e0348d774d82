// SPDX-License-Identifier: MIT
// The working painted on pages.
#include "ui/workingpages.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>

#include "bridge/words.h"
#include "ui/exportedworking.h"
#include "ui/workingstyle.h"

namespace tarvex {

namespace {

// The least spacing Qt keeps (a 64th of a device pixel, at 300 dpi far below
// what shows).
constexpr qreal kNoLigatureSpacing = 1.0 / 64;

QFont Face(const char* family, qreal points, bool bold = false, bool monospace = false)
{
    QFont font{QLatin1String(family)};
    if (monospace) font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

class PagePainter {
public:
    PagePainter(QPagedPaintDevice& device, QPainter& painter)
        : FDevice(device), FPainter(painter), FWidth(device.width()), FHeight(device.height()),
          FMono(Face("DejaVu Sans Mono", 9.5, false, true)), FMonoBold(Face("DejaVu Sans Mono", 9.5, true, true)),
          FNote(Face("DejaVu Sans", 8.5)), FTitle(Face("DejaVu Sans", 14, true)), FMetrics(FMono, &device)
    {
        // No ligatures in the words: text copied out of the PDF (or read by a
        // screen reader) has the letters "f" and "i", not the glyph "ﬁ".
        // Qt shapes without them wherever letters are spaced.
        FNote.setLetterSpacing(QFont::AbsoluteSpacing, kNoLigatureSpacing);
        FTitle.setLetterSpacing(QFont::AbsoluteSpacing, kNoLigatureSpacing);
        FAdvance = std::max<qreal>(1, FMetrics.horizontalAdvance(QLatin1Char('0')));
        FColumns = std::max<qsizetype>(1, qsizetype(FWidth / FAdvance));
    }

    void Title(const QString& title)
    {
        const QFontMetricsF metrics(FTitle, &FDevice);
        Room(metrics.lineSpacing() * 1.5);
        FPainter.setFont(FTitle);
        FPainter.setPen(Qt::black);
        FPainter.drawText(QPointF(0, FY + metrics.ascent()), title);
        FY += metrics.lineSpacing() * 1.5;
    }

    // A line of the working, wrapped every FColumns characters, its value
    // in the pane's blue and bold.
    void Line(const QString& text, TColumns value)
    {
        for (qsizetype start = 0; start == 0 || start < text.size(); start += FColumns) {
            const qsizetype end = std::min(text.size(), start + FColumns);
            Room(FMetrics.lineSpacing());
            const qreal baseline = FY + FMetrics.ascent();
            // Before the value, the value, after it: each drawn at its column.
            const qsizetype cuts[] = {start, std::clamp(value.from, start, end), std::clamp(value.to, start, end), end};
            for (int k = 0; k < 3; ++k) {
                if (cuts[k + 1] <= cuts[k]) continue;
                const bool inValue = k == 1 && !value.Empty();
                FPainter.setFont(inValue ? FMonoBold : FMono);
                FPainter.setPen(inValue ? kWorkingValueColor : QColor(Qt::black));
                FPainter.drawText(QPointF((cuts[k] - start) * FAdvance, baseline), text.mid(cuts[k], cuts[k + 1] - cuts[k]));
            }
            FY += FMetrics.lineSpacing();
        }
    }

    // Words in the notes' face, wrapped at the page's width, indented.
    void Note(const QString& text)
    {
        const qreal indent = 2 * FAdvance;
        QTextLayout layout(text, FNote, &FDevice);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(FWidth - indent);
        layout.endLayout();
        FPainter.setPen(kWorkingNoteColor);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            Room(line.height());
            line.draw(&FPainter, QPointF(indent, FY - line.y()));
            FY += line.height();
        }
    }

    void Result(const QString& caption, const QString& result)
    {
        FY += FMetrics.lineSpacing() / 2;
        Room(FMetrics.lineSpacing());
        const qreal baseline = FY + FMetrics.ascent();
        FPainter.setFont(FMono);
        FPainter.setPen(Qt::black);
        FPainter.drawText(QPointF(0, baseline), caption);
        FPainter.setFont(FMonoBold);
        FPainter.setPen(kWorkingValueColor);
        FPainter.drawText(QPointF((caption.size() + 1) * FAdvance, baseline), result);
        FY += FMetrics.lineSpacing();
    }

    // With a limit, the pages stop once there would be more than limit.
    void SetPageLimit(int limit) { FLimit = limit; }
    bool OverLimit() const { return FOver; }
    int Pages() const { return FPages; }

private:
    // Starts a new page when what comes next does not fit on this one.
    void Room(qreal height)
    {
        if (FY > 0 && FY + height > FHeight) {
            if (FLimit && FPages >= FLimit) FOver = true;
            if (FOver) return;
            FDevice.newPage();
            ++FPages;
            FY = 0;
        }
    }

    QPagedPaintDevice& FDevice;
    QPainter& FPainter;
    qreal FWidth;
    qreal FHeight;
    QFont FMono;
    QFont FMonoBold;
    QFont FNote;
    QFont FTitle;
    QFontMetricsF FMetrics;
    qreal FAdvance = 1;
    qsizetype FColumns = 1;
    qreal FY = 0;
    int FPages = 1;
    int FLimit = 0;  // 0: none
    bool FOver = false;
};

// Paints onto device's pages through painter (active on it), up to limit
// pages (0: all); false when cancelled or over the limit.
bool Paint(QPagedPaintDevice& device, QPainter& painter, const TExportedWorking& working, TExportProgress* progress,
           int limit, int* pagesOut = nullptr)
{
    PagePainter pages(device, painter);
    pages.SetPageLimit(limit);
    pages.Title(WorkingTitle());
    for (qsizetype i = 0; i < working.LineCount() && !pages.OverLimit(); ++i) {
        if (progress && progress->cancel.load(std::memory_order_relaxed)) return false;
        pages.Line(working.lines->LineText(i), working.lines->Value(i));
        const QString note = working.Note(i);
        if (!note.isEmpty()) pages.Note(note);
        if (progress) progress->lines.fetch_add(1, std::memory_order_relaxed);
    }
    if (!working.result.isEmpty()) pages.Result(ResultCaption(), working.result);
    if (pagesOut) *pagesOut = pages.Pages();
    return !pages.OverLimit();
}

}  // namespace

bool PaintWorkingPages(QPagedPaintDevice& device, const TExportedWorking& working, TExportProgress* progress)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const bool painted = Paint(device, painter, working, progress, 0);
    return painter.end() && painted;
}

bool PaintWorkingPages(QPainter& painter, QPagedPaintDevice& device, const TExportedWorking& working,
                       TExportProgress* progress)
{
    return Paint(device, painter, working, progress, 0);
}

std::optional<int> WorkingPageCount(const QPageLayout& layout, int resolution, const TExportedWorking& working,
                                    int limit, TExportProgress* progress)
{
    // The pages as a PDF of them would have them, written nowhere: only
    // their count is wanted.
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&nowhere);
    pdf.setPageLayout(layout);
    pdf.setResolution(resolution);
    QPainter painter;
    if (!painter.begin(&pdf)) return std::nullopt;
    int pages = 0;
    const bool all = Paint(pdf, painter, working, progress, limit, &pages);
    painter.end();
    if (progress && progress->cancel.load()) return std::nullopt;
    return all ? pages : limit + 1;
}

bool WriteWorkingPdf(QIODevice& file, const TExportedWorking& working, TExportProgress* progress)
{
    QPdfWriter pdf(&file);
    const bool inches = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    pdf.setPageLayout(QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
    pdf.setResolution(300);
    pdf.setTitle(WorkingTitle());
    pdf.setCreator(QStringLiteral("Tarvex"));
    return PaintWorkingPages(pdf, working, progress);
}

}  // namespace tarvex
