/*
 * Keeps the read-aloud switch under one settings key, read back as on whenever nothing was stored.
 */
#include "app/read_aloud_choice.h"

#include <QSettings>

namespace numorika {
namespace {

const QString kReadAloud = QStringLiteral("board/readAloud");

}  // namespace

bool recalledReadAloud(const QSettings& store)
{
    return store.value(kReadAloud, true).toBool();
}

void keepReadAloud(QSettings& store, bool on)
{
    store.setValue(kReadAloud, on);
    // Sync writes the choice out at once instead of leaving it for a later write by the store.
    store.sync();
}

}  // namespace numorika
