#include "app/kept_records.h"

#include "dialogs/dialogs.h"

#include <QApplication>
#include <QPointer>

namespace numorika {
namespace {

QString recordsNotKeptMessage() { return QStringLiteral("きろくを のこせませんでした。"); }

}  // namespace

KeptRecords::KeptRecords(RecordBook& book, Dialogs& dialogs, RecordsWriter writer)
    : book_(book), dialogs_(dialogs), writer_(std::move(writer))
{
    writing_.setMaxThreadCount(1);
}

KeptRecords::~KeptRecords()
{
    finishWriting();
}

std::optional<RecordsBeaten> KeptRecords::enterWonGame(const Board& board)
{
    const auto beaten = numorika::enterWonGame(book_.records, board);
    if (beaten && book_.file)
        writeInBackground();
    return beaten;
}

void KeptRecords::finishWriting()
{
    writing_.waitForDone();
}

// The records as they are now, written on the writing thread; a failure is
// told from the event loop, after the result is on screen.
void KeptRecords::writeInBackground()
{
    writing_.start([this, records = book_.records, file = *book_.file, self = QPointer<KeptRecords>(this)] {
        if (!writer_(records, file))
            return;
        QMetaObject::invokeMethod(
            qApp, [self] { if (self) self->tellNotKept(); }, Qt::QueuedConnection);
    });
}

void KeptRecords::tellNotKept()
{
    dialogs_.message(QApplication::activeWindow(), recordsNotKeptMessage());
}

}  // namespace numorika
