#pragma once
// Labels laid out for the original font can be too narrow for their text in this one.

class Dialog;

// Lets every label of `dialog` show its whole text: a label whose text is wider than the
// label first grows to the right, up to `rightEdge` pixels, and when that is not enough it
// wraps onto as many lines as it needs, growing about its vertical centre.
void FitLabels(Dialog& dialog, int rightEdge);
