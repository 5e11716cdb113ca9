#include "platform/VisibleWidth.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace {

// QLineEdit's fixed inner margin at each side of the text, in pixels.
constexpr int kTextMargin = 2;

// The width that QLineEdit draws its text in, as it works it out.
int TextAreaWidth(const QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.contentsRect();
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    return contents.marginsRemoved(field.textMargins()).width() - 2 * kTextMargin;
}

class VisibleWidthValidator final : public QValidator {
public:
    VisibleWidthValidator(QLineEdit& field, const QValidator* inner)
        : QValidator(&field), m_field(field), m_inner(inner) {}

    State validate(QString& input, int& pos) const override {
        const State state = m_inner != nullptr ? m_inner->validate(input, pos) : Acceptable;
        // A hidden field has no width to speak of yet: what comes then is the program's text.
        if (state == Invalid || !m_field.isVisible() || FitsVisibleWidth(m_field, input)) {
            return state;
        }
        return Invalid;
    }

    void fixup(QString& input) const override {
        if (m_inner != nullptr) {
            m_inner->fixup(input);
        }
    }

private:
    const QLineEdit& m_field;
    QPointer<const QValidator> m_inner;
};

} // namespace

bool FitsVisibleWidth(const QLineEdit& field, const QString& text) {
    // QLineEdit scrolls once the text, one pixel and the cursor are wider than its text area.
    const int cursorWidth = field.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &field);
    const int used = qRound(QFontMetricsF(field.font()).horizontalAdvance(text)) + 1 + cursorWidth;
    return used <= TextAreaWidth(field);
}

void LimitToVisibleWidth(QLineEdit& field) {
    field.setValidator(new VisibleWidthValidator(field, field.validator()));
}
