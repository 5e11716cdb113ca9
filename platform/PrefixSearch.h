#pragma once
// Finding the first entry of a list that begins with a text, without regard to case.

#include <QString>

class QComboBox;
class QListWidget;

// The index of the first entry, in the order shown, that begins with `prefix` without regard
// to case; -1 when none does. An empty prefix matches the first entry.
int FirstStartingWith(const QComboBox& combo, const QString& prefix);
int FirstStartingWith(const QListWidget& list, const QString& prefix);
