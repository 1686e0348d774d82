// SPDX-License-Identifier: MIT
// TCheckRunner: checks lines of a learner's working on a thread of its own,
// so that typing never waits for the checker. Each job hands over the lines
// to judge, each with the line it is judged against; their verdicts come
// back in batches as they are made, so the first marks show while a long
// sheet is still being checked. A new job, Cancel or the runner's end drops
// the one before: it stops after the line it is on and nothing more of it
// is delivered. A job may also calculate the working's expression, whose
// result the working's last line is held against; it comes before the
// first verdict.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/checkline.h"

namespace tarvex {

class TWorkerJob;

// A line to judge: its place in the sheet, the line before it and the line
// itself, both as engine text.
struct TCheckTask {
    qsizetype index = 0;
    std::string previous;
    std::string line;
};

// The verdict on the line at index.
struct TCheckVerdict {
    qsizetype index = 0;
    LineCheck check;
};

class TCheckRunner : public QObject {
    Q_OBJECT

public:
    explicit TCheckRunner(QObject* parent = nullptr);
    ~TCheckRunner() override;

    // Drops the job under way and starts checking tasks, in their order,
    // after calculating expression (engine text) when it is given.
    void Start(std::vector<TCheckTask> tasks, char decimalSeparator,
               std::optional<std::string> expression = std::nullopt);
    void Cancel();
    bool Running() const { return FJob != nullptr; }

signals:
    // The result of the expression of the job started last, as Tarvex
    // writes it ("Error" when it has none).
    void resulted(const QString& result);
    // On the runner's thread, for the job started last, in the tasks' order.
    void checked(const QList<tarvex::TCheckVerdict>& verdicts);
    // Every task of the job started last has been delivered.
    void done();

protected:
    bool event(QEvent* event) override;

private:
    std::shared_ptr<TWorkerJob> FJob;
};

}  // namespace tarvex
