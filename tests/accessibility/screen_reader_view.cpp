// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/screen_reader_view.h"

#include <QMetaEnum>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void walk(QAccessibleInterface* node, const QString& parentPath, std::vector<SeenNode>& seen) {
    const QString path = parentPath + QStringLiteral(" / ") + roleName(node->role()) +
                         QStringLiteral(" \"") + node->text(QAccessible::Name) +
                         QStringLiteral("\"");
    seen.push_back({node, path});
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) {
            ADD_FAILURE() << path.toStdString() << ": child " << i << " has no interface";
            continue;
        }
        // Each child knows its parent, or a screen reader walking upwards gets lost.
        EXPECT_EQ(child->parent(), node) << path.toStdString() << ": child " << i;
        walk(child, path, seen);
    }
}

} // namespace

std::vector<SeenNode> walkTree(QWidget* window) {
    std::vector<SeenNode> seen;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (root == nullptr) {
        ADD_FAILURE() << "the window has no accessible interface";
        return seen;
    }
    walk(root, QString(), seen);
    return seen;
}

QAccessibleInterface* nodeNamed(QWidget* window, const QString& name,
                                std::optional<QAccessible::Role> role) {
    std::vector<QAccessibleInterface*> found;
    for (const SeenNode& seen : walkTree(window)) {
        if (seen.node->text(QAccessible::Name) == name && (!role || seen.node->role() == *role)) {
            found.push_back(seen.node);
        }
    }
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " nodes are named \"" << name.toStdString() << "\""
                      << (role ? " with the role " + roleName(*role).toStdString() : "");
        return nullptr;
    }
    return found.front();
}

bool isDecoration(const QAccessibleInterface* node) {
    return node->role() == QAccessible::Border || node->role() == QAccessible::Separator;
}

QString roleName(QAccessible::Role role) {
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    const char* key = roles.valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(role);
}
