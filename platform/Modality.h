#pragma once
// Which windows a modal dialog blocks. By default every other window of the application. While
// a KeepWindowUsable exists, the window it names stays usable: a modal dialog opened over that
// window, or over none, blocks no window, and one opened over another modal dialog blocks that
// dialog alone (with its own owners).

class QDialog;
class QWidget;

class KeepWindowUsable {
public:
    explicit KeepWindowUsable(const QWidget* window);
    ~KeepWindowUsable();
    KeepWindowUsable(const KeepWindowUsable&) = delete;
    KeepWindowUsable& operator=(const KeepWindowUsable&) = delete;

private:
    const QWidget* m_previous;
};

// Gives a dialog that is about to run modally the modality described above.
void PrepareModal(QDialog& dialog);
