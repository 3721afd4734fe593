// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows as a screen reader sees them: Qt's accessibility interfaces, walked from a window
// through every child, the way the desktop's accessibility bridge walks them. On the offscreen
// platform Qt has no bridge (QAccessible::isActive() stays false, and setActive cannot change
// that), but the interfaces are the same ones the bridge would hand on.

#include <QAccessible>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

struct SeenNode {
    QAccessibleInterface* node = nullptr;
    QString path; // role and name of each node from the window down, for failure messages
};

// The window's node and every node below it.
std::vector<SeenNode> walkTree(QWidget* window);

// The one node under the window with this name (and role, when one is given); nullptr (and a
// test failure) when there is none or more than one. A label and the field it labels may share
// a name, so their role tells them apart.
QAccessibleInterface* nodeNamed(QWidget* window, const QString& name,
                                std::optional<QAccessible::Role> role = std::nullopt);

// Nodes that are only decoration: a frame or a dividing line, which a screen reader passes by.
bool isDecoration(const QAccessibleInterface* node);

// The role as its name in Qt's enumeration, for readable failures.
QString roleName(QAccessible::Role role);
