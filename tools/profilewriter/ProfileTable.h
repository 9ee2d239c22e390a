// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <map>

class QByteArray;

namespace tavlor::profilewriter {

// One data row of a profile table, checked and ready to be written.
struct TableRow {
    int line = 0;                     // 1-based line number in the table, for messages
    QString file;                     // output file name
    std::map<int, QByteArray> blocks; // field id -> block, without the picture
    QString body;                     // body picture name, empty for none
};

// Reads a profile table (UTF-8, tab-separated, "#" comments, a fixed header). On the first
// fault returns false with `error` set to "<table>:<line>: <what is wrong>".
bool readTable(const QString& tablePath, QList<TableRow>* rows, QString* error);

// The same from text already in memory; `tableName` only names the table in messages.
bool parseTable(const QByteArray& text, const QString& tableName, QList<TableRow>* rows, QString* error);

} // namespace tavlor::profilewriter
