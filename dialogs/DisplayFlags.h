#pragma once
// The two display flags of the program's windows: without the explanation interface the
// "Explanation" button is hidden, without the fact-file interface the controls of the facts
// file are.

#include <initializer_list>

class QWidget;

// Hides the explanation button unless g_bExplanationUi is set, and the fact-file controls
// unless g_bFactFileUi is set.
void HideByDisplayFlags(QWidget* explanation, std::initializer_list<QWidget*> factFileControls);
