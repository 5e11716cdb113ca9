/*
 * Turns bytes into shown text, and back by converting the original again and comparing.
 */
#include "platform/KeptBytes.h"

QString TextOfBytes(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string BytesOfText(const QString& shown, std::string_view original) {
    // An original byte FF shows as U+FFFD; unchanged, it comes back as FF, not as EF BF BD.
    return shown == TextOfBytes(original) ? std::string(original) : shown.toStdString();
}
