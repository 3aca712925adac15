/*
 * Keeps one process-wide table from English text to the chosen language's text. SetOwnTexts
 * replaces the whole table, and OwnText looks it up on every call.
 */
#include "common/own_texts.h"

namespace qx {
namespace {

QHash<QString, QString> &Table()
{
    static QHash<QString, QString> table;
    return table;
}

} // namespace

QString OwnText(const char *english)
{
    const QString key = QString::fromUtf8(english);
    const auto found = Table().constFind(key);
    // An entry with an empty translation falls back to English, just as a missing entry does.
    return found == Table().constEnd() || found->isEmpty() ? key : *found;
}

void SetOwnTexts(QHash<QString, QString> table)
{
    Table() = std::move(table);
}

} // namespace qx
