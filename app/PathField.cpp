/*
 * Make stores the bytes and returns their text; PathOf passes both to BytesOfText, or converts
 * plainly if Make never ran.
 */
#include "app/PathField.h"

#include "platform/KeptBytes.h"

#include <utility>

QString PathField::Make(std::string bytes) {
    m_bytes = std::move(bytes);
    m_made = true;
    return TextOfBytes(m_bytes);
}

std::string PathField::PathOf(const QString& shown) const {
    return m_made ? BytesOfText(shown, m_bytes) : shown.toStdString();
}
