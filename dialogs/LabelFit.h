#pragma once
// Labels laid out for the original font can be too narrow for their text in this one.

#include <limits>

class Dialog;
class QLabel;

// Lets the label show its whole text: when the text is wider than the label, the label first
// grows to the right, up to `rightEdge` pixels, and when that is not enough it wraps onto as
// many lines as it needs, growing about its vertical centre, but moving up rather than reach
// below `bottomEdge` (the last pixel row it may cover), and never above the top.
void FitLabel(QLabel& label, int rightEdge, int bottomEdge = std::numeric_limits<int>::max());
// FitLabel for every label of `dialog`, all with the same right edge.
void FitLabels(Dialog& dialog, int rightEdge);
// FitLabel for labels standing in one row: each may grow up to 2 dialog units before the next
// label to its right, the last up to 2 units before the dialog's right edge.
void FitLabelsInRow(Dialog& dialog);
