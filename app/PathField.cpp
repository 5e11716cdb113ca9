#include "app/PathField.h"

#include <utility>

QString PathField::Make(std::string bytes) {
    m_bytes = std::move(bytes);
    m_text = QString::fromStdString(m_bytes);
    m_made = true;
    return m_text;
}

std::string PathField::PathOf(const QString& shown) const {
    return m_made && shown == m_text ? m_bytes : shown.toStdString();
}
