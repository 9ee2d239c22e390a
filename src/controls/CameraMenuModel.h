// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QStandardItemModel>

namespace tavlor {

// The items of the camera menu. Its type-ahead (typing in the closed box or in the open list)
// finds an item by the start of its text or of any name held in kNamesRole, so that a row
// shared by several bodies ("Sony A7 III / A7C") is found as "Sony A7C" too.
class CameraMenuModel final : public QStandardItemModel {
public:
    static constexpr int kNamesRole = Qt::UserRole + 1;

    using QStandardItemModel::QStandardItemModel;

    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override;
};

// A box choosing a camera from a CameraMenuModel. Space opens the list, except while a name is
// being typed: there it goes on with the search, so that "Sony A7C" typed into the closed box
// finds the Sony A7C.
class CameraBox : public QComboBox {
public:
    explicit CameraBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QElapsedTimer typed_; // since the last key of a name being typed
};

} // namespace tavlor
