#pragma once
// An up-down (spin) control: two arrow buttons that step an integer position within a range,
// stopping at its ends. With a buddy edit it writes the position there as plain digits (no
// thousands separators), reads the buddy's text as the position before each step, and answers
// the Up and Down keys in the buddy. A template UpDown with style::AutoBuddy takes the control
// before it as its buddy when that is a one-line edit.

#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDownControl : public QWidget {
    Q_OBJECT

public:
    explicit UpDownControl(QWidget* parent = nullptr);

    void SetRange(int lower, int upper);
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }
    void SetPos(int position); // clamped to the range; updates the buddy
    int GetPos() const { return m_position; }
    void SetBuddy(QLineEdit* buddy);
    QLineEdit* GetBuddy() const { return m_buddy; }

    void Step(int delta); // as one click (+1 up, -1 down)

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
    QLineEdit* m_buddy = nullptr;
    QToolButton* m_up;
    QToolButton* m_down;
};
