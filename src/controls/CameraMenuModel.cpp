// SPDX-License-Identifier: GPL-3.0-or-later
#include "CameraMenuModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace tavlor {

QModelIndexList CameraMenuModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                       Qt::MatchFlags flags) const
{
    // Item views search by the start of the shown text; every other search keeps its rules.
    if (role != Qt::DisplayRole || (flags & Qt::MatchTypeMask).toInt() != Qt::MatchStartsWith || !start.isValid() ||
        start.parent().isValid() || value.toString().isEmpty())
        return QStandardItemModel::match(start, role, value, hits, flags);

    const QString wanted = value.toString();
    const Qt::CaseSensitivity cs = flags.testFlag(Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int rows = rowCount();
    const int span = flags.testFlag(Qt::MatchWrap) ? rows : rows - start.row();
    // A name typed in full goes to its own item even where another item has a longer name
    // that starts with it, and comes first: "Sony ZV-E10" is not "Sony A6700 / ZV-E10 II".
    QModelIndexList whole;
    QModelIndexList starting;
    for (int i = 0; i < span; ++i) {
        const QModelIndex at = index((start.row() + i) % rows, start.column());
        QStringList names = at.data(kNamesRole).toStringList();
        names.prepend(at.data(Qt::DisplayRole).toString());
        if (std::any_of(names.cbegin(), names.cend(), [&](const QString& n) { return n.compare(wanted, cs) == 0; }))
            whole << at;
        else if (std::any_of(names.cbegin(), names.cend(), [&](const QString& n) { return n.startsWith(wanted, cs); }))
            starting << at;
    }
    QModelIndexList found = whole + starting;
    if (hits >= 0 && found.size() > hits)
        found.resize(hits);
    return found;
}

CameraBox::CameraBox(QWidget* parent) : QComboBox(parent) { setModel(new CameraMenuModel(this)); }

void CameraBox::keyPressEvent(QKeyEvent* event)
{
    const bool typing = typed_.isValid() && typed_.elapsed() <= QApplication::keyboardInputInterval();
    const bool space = event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
    if (space && typing) {
        typed_.start();
        QAbstractItemView* list = view();
        list->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
        list->keyboardSearch(event->text());
        const int found = list->currentIndex().row();
        if (found != currentIndex()) {
            setCurrentIndex(found);
            Q_EMIT activated(found);
            Q_EMIT textActivated(itemText(found));
        }
        return;
    }
    if (!space && !event->text().isEmpty() && event->text().front().isPrint())
        typed_.start();
    else
        typed_.invalidate();
    QComboBox::keyPressEvent(event);
}

} // namespace tavlor
