/*
 * Keeps an integer position within a range and lets two arrow buttons, or the Up and Down keys of
 * a buddy edit, move it. Clicks and keys both go through Step, which first takes over what the
 * user typed and then leaves the clamping and the write-back to SetPos.
 */
#include "platform/UpDownControl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_up, m_down}) {
        // A click on an arrow leaves the keyboard focus where it is, for instance in the buddy.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    connect(m_up, &QToolButton::clicked, this, [this]() noexcept { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this]() noexcept { Step(-1); });
}

void UpDownControl::SetRange(int lower, int upper) {
    // The bounds may come in either order: SetRange(10, 0) gives 0 to 10. The buddy's text is not
    // rewritten until the next SetPos.
    m_lower = std::min(lower, upper);
    m_upper = std::max(lower, upper);
    m_position = std::clamp(m_position, m_lower, m_upper);
}

void UpDownControl::SetPos(int position) {
    m_position = std::clamp(position, m_lower, m_upper);
    if (m_buddy != nullptr) {
        m_buddy->setText(QString::number(m_position));
    }
}

void UpDownControl::SetBuddy(QLineEdit* buddy) {
    if (m_buddy != nullptr) {
        m_buddy->removeEventFilter(this);
    }
    m_buddy = buddy;
    if (m_buddy != nullptr) {
        m_buddy->installEventFilter(this);
    }
}

void UpDownControl::Step(int delta) {
    if (m_buddy != nullptr) {
        bool ok = false;
        const int typed = m_buddy->text().toInt(&ok);
        if (ok) {
            // With the range 0 to 100, a typed 250 counts as 100, so a step down gives 99. Text
            // that is no integer, such as an empty field, leaves the last position in force.
            m_position = std::clamp(typed, m_lower, m_upper);
        }
    }
    SetPos(m_position + delta);
}

void UpDownControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 11 splits into 5 and 6.
    m_down->setGeometry(0, half, width(), height() - half);
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // The key is used up here, so the edit does not see it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
